// Drives the window from a script, one user action per line:
//
//   method spline | method ols      click "Cublic Spline" / "OLS Method"
//   open PATH                       click "...", the dialog answers PATH
//                                   (made absolute against the current folder)
//   open-cancel                     click "...", the dialog is cancelled
//   run | refresh                   click "Run" / "Refresh"
//   close                           click "Close"; the script ends there
//   plot spline | plot ols          click "Cublic" / "OLS" on the figure page
//   set EDIT TEXT                   replace the box's text as a paste does
//                                   (its change handler runs, no key filter)
//   type EDIT TEXT                  caret to the end, then each character as
//                                   a key event (key filter, then the box)
//   key EDIT CODE                   one character by code as a key event:
//                                   8 Backspace, 1..26 Ctrl+letter, 27 Escape
//   select EDIT START LENGTH        select (LENGTH 0: place the caret)
//   print EDIT                      "EDIT: <text>"
//   print grid                      "grid C x R col-width W row-height H",
//                                   then each row up to the last non-empty
//                                   one, cells joined by TAB, trailing empty
//                                   cells dropped
//   print picture                   "picture none" before anything was drawn,
//                                   else its size, pixel counts per colour
//                                   and an FNV-1a hash of the pixels
//   save-picture PATH               save the picture as PNG, as its context
//                                   menu does
//   copy-picture                    the picture to the clipboard, as its
//                                   context menu's "Copy Picture" does
//   copy-table                      Ctrl+A, then Ctrl+C on the grid
//   copy-selection R1 C1 R2 C2      select the cells from row R1, column C1
//                                   to row R2, column C2 (grid coordinates
//                                   as "print grid" shows them, header row
//                                   and column 0), then Ctrl+C
//   print clipboard                 "clipboard text N lines" and the N lines
//                                   as they are (TABs kept), or "clipboard
//                                   image W x H hash HASH" (the hash of
//                                   "print picture"), or "clipboard empty"
//   save-table PATH                 the grid's "Save Table As...", the dialog
//                                   answering PATH (made absolute): the used
//                                   area as CSV
//   tooltip R C                     "tooltip: TEXT", the cell's tooltip: its
//                                   whole text when its column cuts it,
//                                   empty otherwise
//   print report                    the fit report of the last Run as lines
//                                   ("report ols ...", "report spline ...",
//                                   or "report none: REASON")
//   fit-report                      Ctrl+R on the table: opens the report
//                                   window (or brings it up to date)
//   copy-report summary|table       Ctrl+A, then Ctrl+C on that grid of the
//                                   open report window
//   page N                          show page N (0, 1, 2)
//   screenshot PATH                 the window as a PNG
//   screenshot-box PATH KIND TEXT   a box as the window shows it (KIND:
//                                   message, error, math-error) as a PNG
//
// EDIT is a box's name, Edit1 .. Edit10; TEXT is the rest of the line after
// one space and may be empty. Blank lines and lines starting with # are
// skipped. Every box the window shows is answered with OK and written as
// "message: TEXT", "error: TEXT" or "math-error: TEXT".
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"

namespace curvefit {

class ScriptRunner {
public:
    ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                 std::ostream& out, std::ostream& err);

    // 0 when every line ran (or "close" ended the script), 2 at the first
    // line that is not a command ("line N: ..." on err).
    int Run(std::istream& script);

private:
    // false when the script ends here.
    bool Execute(const std::string& line);
    TEdit& EditNamed(const std::string& name) const;
    void PrintGrid();
    void PrintPicture();
    void PrintClipboard();
    // A script error unless the grid has a cell at row, col.
    void RequireCell(int row, int col) const;
    void Settle();

    TForm1& Form;
    Application& App;
    BatchModal& Modal;
    std::string ExecutableName;
    std::ostream& Out;
    std::ostream& Err;
};

}  // namespace curvefit
