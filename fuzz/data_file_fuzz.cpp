// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a data file, through the line reader, the decoder and the section reader.
// Run: build/sanitize/bin/data_file_fuzz -max_total_time=30 CORPUS_FOLDER

#include "engine/base64.h"
#include "engine/data_file.h"
#include "tools/pane_lines.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    {
        std::istringstream in(bytes);
        zodra::DataFileLines lines(in);
        std::string physical;
        while (lines.next(physical)) {
            try {
                const std::string logical = zodra::logicalLine(physical);
                // Whatever decodes must encode back to the same bytes: the packer relies on it.
                if (zodra::decodeBase64(zodra::encodeBase64(logical)) != logical)
                    __builtin_trap();
            } catch (const zodra::DecodeError&) {
            }
        }
    }

    for (const char* key : { "@S1", "@Z36", "", "@" }) {
        std::istringstream in(bytes);
        zodra::PaneLines pane;
        try {
            zodra::ReadSection(in, key, pane);
        } catch (const zodra::DecodeError&) {
        }
    }
    return 0;
}
