#pragma once

#include "platform/report/Document.h"

/// The user's screen and printers; windows/ and linux/ each define all of it.
namespace pelmo::report {

struct PrintOptions {
    Text printerName;  ///< An empty or unknown one keeps the current printer.
    int copies = 1;
    bool showSetup = false;
    bool showProgress = false;
};

struct PreviewOptions {
    Text caption;   ///< Empty for the standard one.
    Text fileName;  ///< Offered by the save command.
    PrintOptions print;
};

int ScreenPixelsPerInch();

/// When `shown`, a window with a cancel button, which closes with the last copy of the result.
Progress ProgressWindow(bool shown, TextView caption);

/// Both return quietly when the user gives up.
void Print(const Document& document, const PrintOptions& options);
void Preview(const Document& document, const PreviewOptions& options);

}  // namespace pelmo::report
