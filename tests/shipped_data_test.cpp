// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/data_file.h"
#include "engine/section_keys.h"
#include "support/numbered.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zodra {
namespace {

// Each marker of the shipped file with the number of non-empty lines in its section.
std::map<std::string, int> shippedSections(int& repeatedMarkers)
{
    std::ifstream in(ZODRA_DATA_FILE, std::ios::binary);
    EXPECT_TRUE(in) << ZODRA_DATA_FILE;
    DataFileLines lines(in);
    std::map<std::string, int> sections;
    std::string physical;
    std::string current;
    repeatedMarkers = 0;
    while (lines.next(physical)) {
        const std::string line = logicalLine(physical);
        if (!line.empty() && line[0] == '@') {
            current = line;
            // Looked up before the next line enters the marker, so a first sight adds 0 and each
            // later one adds 1: a marker found three times gives 2.
            repeatedMarkers += sections.count(current);
            // Enters the marker with a count of 0, so a section with no text still reaches the
            // test.
            sections[current];
        } else if (!line.empty() && !current.empty()) {
            ++sections[current];
        }
    }
    return sections;
}

// Tries day 31 in each month too, so impossible dates such as 31.02 go in; the set folds the many
// dates that share a key.
std::set<SectionKey> everyKeyADateCanHave()
{
    std::set<SectionKey> keys;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            for (int year = 1920; year <= 2015; ++year) {
                const BirthDate date { testing::twoDigits(day), testing::twoDigits(month),
                    std::to_string(year) };
                for (const SectionKey& key : DeriveSectionKeys(date))
                    if (!key.empty())
                        keys.insert(key);
            }
        }
    }
    return keys;
}

TEST(ShippedData, HoldsOneSectionWithTextForEveryKeyADateCanHave)
{
    int repeatedMarkers = 0;
    const auto sections = shippedSections(repeatedMarkers);
    const auto keys = everyKeyADateCanHave();
    // Keys lost from the derivation and the file alike would still compare equal below; the fixed
    // count catches that.
    EXPECT_EQ(keys.size(), 103u);
    EXPECT_EQ(repeatedMarkers, 0);

    std::set<std::string> markers;
    for (const auto& [marker, textLines] : sections) {
        markers.insert(marker);
        // The marker's own line is not counted.
        EXPECT_GE(textLines, 2) << marker << " needs a title and a reading";
    }
    // Fails both for a key without a section and for a section no date leads to.
    EXPECT_EQ(markers, keys);
}

} // namespace
} // namespace zodra
