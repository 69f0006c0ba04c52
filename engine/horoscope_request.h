// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/data_file.h"
#include "engine/section_keys.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zodra {

// The main window's three date fields, as typed, in Windows-1251.
class DateFields {
public:
    virtual ~DateFields() = default;
    virtual std::string day() const = 0;
    virtual std::string month() const = 0;
    virtual std::string year() const = 0;
};

// What a request needs of the results window: its five panes and a modal showing of the
// readings for the date, which returns when the window closes (restoring it first if it was
// minimized).
class ResultsWindow {
public:
    virtual ~ResultsWindow() = default;
    virtual ResultPane& pane(HoroscopeSystem system) = 0;
    virtual void showModal(const BirthDate& date) = 0;
};

// What a request needs of the main window: a message box that blocks until dismissed, and
// closing the window, which ends the program.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual void showMessage(std::string_view text) = 0;
    virtual void closeMainWindow() = 0;
};

// Checks the data file and the date, fills the five panes from the data file and shows the
// results. Problems with the date are reported through the main window's message box; a data
// file line that cannot be decoded throws DecodeError, leaving the panes as far as they were
// filled and the results window unshown.
void HoroscopeRequest(const std::filesystem::path& dataFile, const DateFields& fields,
    ResultsWindow& results, MainWindow& mainWindow);

} // namespace zodra
