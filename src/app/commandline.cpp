/*
 * Turns the program's arguments into a start-up result, and carries window requests between starts
 * as one line of compact JSON. parseCommandLine checks the options and at most one address, which
 * requestFromAddress turns into a WindowRequest. An open request from an address goes through
 * encode and then decode, so it passes the same code check as a line read back from another start.
 * Error paths set only the message and leave the status as the result was built.
 */
#include "commandline.h"

#include "library/layout.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace kelvor {

namespace {

// A search text or a code from outside is a short line, never a document.
constexpr qsizetype kLongestRequestText = 1000;

}  // namespace

QByteArray WindowRequest::encode() const
{
    // A request of neither kind is written as {} with a newline, which decode reads back as an
    // empty request.
    QJsonObject object;
    if (kind == Kind::Search) object.insert(QStringLiteral("search"), text);
    if (kind == Kind::Open) object.insert(QStringLiteral("open"), text);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

WindowRequest WindowRequest::decode(const QByteArray& line)
{
    WindowRequest request;
    // Bytes that are not a JSON object give an empty object, so the request stays empty.
    const QJsonObject object = QJsonDocument::fromJson(line.trimmed()).object();
    // When both keys are present, search wins and open is ignored.
    if (object.value(QStringLiteral("search")).isString()) {
        request.kind = Kind::Search;
        request.text = object.value(QStringLiteral("search")).toString().left(kLongestRequestText);
    } else if (object.value(QStringLiteral("open")).isString()) {
        const QString code = object.value(QStringLiteral("open")).toString().trimmed();
        // A code must be 1 to 40 ASCII digits after trimming: " 0042 " gives "0042", while "12a"
        // or 41 digits leave the request empty. isDigit alone would also accept digits from other
        // scripts, hence the check below 128.
        if (!code.isEmpty() && code.size() <= 40 && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
            request.kind = Kind::Open;
            request.text = code;
        }
    }
    return request;
}

std::optional<WindowRequest> requestFromAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("kelvor"), Qt::CaseInsensitive) != 0) return std::nullopt;
    const QString what = url.host().toLower();
    const QString rest = url.path(QUrl::FullyDecoded).mid(1);
    WindowRequest request;
    if (what == QLatin1String("search")) {
        request.kind = WindowRequest::Kind::Search;
        request.text = rest.left(kLongestRequestText);
        return request;
    }
    if (what == QLatin1String("open")) {
        // The round trip applies decode's digit and length rules to the address, so an address
        // with a bad code is refused like a bad line.
        const WindowRequest open = WindowRequest::decode(WindowRequest{WindowRequest::Kind::Open, rest}.encode());
        if (open.isEmpty()) return std::nullopt;
        return open;
    }
    return std::nullopt;
}

CommandLineResult parseCommandLine(const QStringList& arguments, const QString& programFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("澄溪宸笺"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    const QCommandLineOption dataRootOption(
        QStringLiteral("data-root"),
        QStringLiteral("Folder that holds the library folder 'kelvor' (default: the program's folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Save the main window as a PNG file once it is shown, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        QStringLiteral("Open the quick search on TERM (in the running window, if there is one)."),
        QStringLiteral("TERM"));
    parser.addOption(helpOption);
    parser.addOption(dataRootOption);
    parser.addOption(screenshotOption);
    parser.addOption(searchOption);
    parser.addPositionalArgument(QStringLiteral("ADDRESS"),
                                 QStringLiteral("kelvor://search/TERM or kelvor://open/CODE (as the desktop hands it)."),
                                 QStringLiteral("[ADDRESS]"));

    CommandLineResult result;
    if (!parser.parse(arguments)) {
        result.message = parser.errorText();
        return result;
    }
    if (parser.isSet(helpOption)) {
        result.status = CommandLineResult::Status::ShowHelp;
        result.message = parser.helpText();
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    // Two addresses, or an address together with --search, are refused; with one address, last()
    // names that address.
    if (positional.size() > 1 || (positional.size() == 1 && parser.isSet(searchOption))) {
        result.message = QStringLiteral("Unexpected argument '%1'.").arg(positional.last());
        return result;
    }
    if (positional.size() == 1) {
        const auto request = requestFromAddress(positional.first());
        if (!request) {
            result.message = QStringLiteral("Unexpected argument '%1'.").arg(positional.first());
            return result;
        }
        result.options.request = *request;
    }
    // An address cannot reach this point together with --search, so the option sets the whole
    // request.
    if (parser.isSet(searchOption)) {
        result.options.request.kind = WindowRequest::Kind::Search;
        result.options.request.text = parser.value(searchOption).left(kLongestRequestText);
    }

    QString folder = programFolder;
    if (parser.isSet(dataRootOption)) {
        const QString given = parser.value(dataRootOption);
        if (given.isEmpty()) {
            result.message = QStringLiteral("--data-root needs a folder.");
            return result;
        }
        // A relative folder is resolved against the working directory: "../lib" run from
        // /home/u/bin gives /home/u/lib.
        folder = QDir::cleanPath(QDir(given).absolutePath());
    }
    if (parser.isSet(screenshotOption)) {
        result.options.screenshotPath = parser.value(screenshotOption);
        if (result.options.screenshotPath.isEmpty()) {
            result.message = QStringLiteral("--screenshot needs a file name.");
            return result;
        }
    }
    // The program's folder is the default when --data-root is not given.
    result.options.dataRoot = LibraryLayout::dataRootFromProgramFolder(folder);
    result.status = CommandLineResult::Status::Run;
    return result;
}

}  // namespace kelvor
