// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/horoscope_request.h"

#include "engine/ansi_text.h"
#include "engine/horoscope_systems.h"
#include "engine/program_files.h"
#include "engine/text.h"

namespace zodra {

namespace {

constexpr AnsiText kBadDay { "Неверно указан день рождения!" };
constexpr AnsiText kBadMonth { "Неверно указан месяц рождения!" };
constexpr AnsiText kBadYear { "Неверно указан год рождения!" };
constexpr AnsiText kBadDate { "Неверно указана дата рождения!" };

} // namespace

void HoroscopeRequest(const std::filesystem::path& dataFile, const DateFields& fields,
    ResultsWindow& results, MainWindow& mainWindow)
{
    // The data file comes before any field: without it the program cannot work at all.
    if (!fileExists(dataFile)) {
        // Only the last part of the path goes into the message, so share/zodra/Zodra.dat is named
        // as Zodra.dat.
        mainWindow.showMessage(missingFileMessage(dataFile.filename().string()));
        mainWindow.closeMainWindow();
        return;
    }

    // Each field is looked at only once the one before it has passed.
    BirthDate date;
    // trim() returns a view into the temporary that day() gives back; assigning it to a
    // std::string copies the characters before that temporary goes.
    date.day = trim(fields.day());
    if (date.day.size() != 2)
        return mainWindow.showMessage(kBadDay);
    date.month = trim(fields.month());
    if (date.month.size() != 2)
        return mainWindow.showMessage(kBadMonth);
    date.year = trim(fields.year());
    if (date.year.size() != 4)
        return mainWindow.showMessage(kBadYear);
    // Two characters are not yet a day: "32" gets this far and is refused here, which also secures
    // what DeriveSectionKeys requires. Day and month are tested apart, so "31" with "02" passes.
    if (!listHasToken(kDayTokens, date.day) || !listHasToken(kMonthTokens, date.month))
        return mainWindow.showMessage(kBadDate);

    // Cleared only now, so that a rejected date leaves the previous results as they were.
    for (HoroscopeSystem system : kSystems)
        results.pane(system).clear();

    const SectionKeys keys = DeriveSectionKeys(date);
    for (HoroscopeSystem system : kSystems) {
        ResultPane& pane = results.pane(system);
        // The heading goes in before the section is read, so it stands even when the section adds
        // no lines.
        if (const std::string_view heading = paneHeading(system); !heading.empty())
            pane.appendLine(heading);
        ReadSection(dataFile, keys[indexOf(system)], pane);
    }

    results.showModal(date);
}

} // namespace zodra
