#pragma once

#include <QString>
#include <QMetaType>
#include <QStringList>

#include <optional>

namespace kelvor {

// What a start asks of the window beyond showing it: the quick search on a
// text (`--search TERM`, `kelvor://search/TERM`) or a record opened by its
// code (`kelvor://open/CODE`). A running copy is handed it instead.
struct WindowRequest {
    enum class Kind { None, Search, Open };
    Kind kind = Kind::None;
    QString text;  // the search text or the record code

    bool isEmpty() const { return kind == Kind::None; }
    // One line for the running copy, and back.
    QByteArray encode() const;
    static WindowRequest decode(const QByteArray& line);
};

// The request an address `kelvor://search/TERM` or `kelvor://open/CODE`
// makes; nullopt when the address is none of these (an open needs a code of digits).
std::optional<WindowRequest> requestFromAddress(const QString& address);

// What the command line `kelvor [--data-root DIR] [--screenshot FILE]
// [--search TERM | ADDRESS]` asks for.
struct StartupOptions {
    QString dataRoot;        // where the library folder `kelvor` lies
    QString screenshotPath;  // empty: run normally
    WindowRequest request;
};

struct CommandLineResult {
    enum class Status { Run, ShowHelp, Error };
    Status status = Status::Error;
    StartupOptions options;
    QString message;  // the help text, or what is wrong with the command line
};

// `arguments` includes the program name first, as QCoreApplication::arguments()
// gives it. The data root defaults to the program folder's rule; --data-root
// replaces the program folder (needed when the program lives in a system folder).
CommandLineResult parseCommandLine(const QStringList& arguments, const QString& programFolder);

}  // namespace kelvor

Q_DECLARE_METATYPE(kelvor::WindowRequest)
