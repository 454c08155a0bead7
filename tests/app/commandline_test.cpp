#include "app/commandline.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

using namespace kelvor;

namespace {

using Status = CommandLineResult::Status;

// One table row. dataRoot and screenshot are compared only when status is Run, so Error and
// ShowHelp rows leave them empty. messageContains is matched as a substring of the parser's
// message.
struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program name
    // Passed as parseCommandLine's second argument. The ProgramFolder rows show it becomes the
    // data root when --data-root is absent, and that "/" gives an empty root.
    QString programFolder;
    Status status;
    QString dataRoot;
    QString screenshot;
    QString messageContains;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, Parses)
{
    const CommandLineCase& c = GetParam();
    // The program name is prepended, so each row lists only what a user types after it.
    const CommandLineResult result = parseCommandLine(QStringList{u"kelvor"_s} + c.arguments, c.programFolder);
    // ASSERT ends the case on a wrong status, so options are never compared for a result that was
    // not meant to run. The parser's message is printed to explain the mismatch.
    ASSERT_EQ(result.status, c.status) << result.message.toStdString();
    if (c.status == Status::Run) {
        EXPECT_EQ(result.options.dataRoot, c.dataRoot);
        EXPECT_EQ(result.options.screenshotPath, c.screenshot);
    }
    // Rows with an empty fragment pass for any message, since QString::contains of an empty string
    // is true.
    EXPECT_TRUE(result.message.contains(c.messageContains)) << result.message.toStdString();
}

// Computed once when the test binary starts. For example, a current directory of /home/u makes the
// RelativeDataRoot row expect /home/u/lib.
const QString kRelativeRoot = QDir::cleanPath(QDir::currentPath() + u"/lib"_s);

// The rows show how values are normalised. A trailing slash is dropped, so "/srv/lib/" becomes
// "/srv/lib", and "/" becomes the empty string. Both "--opt value" and "--opt=value" are read. A
// missing or empty value is an Error whose message names the option. The last argument names each
// generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"ProgramFolder", {}, u"/opt/kelvor"_s, Status::Run, u"/opt/kelvor"_s, u""_s, u""_s},
        CommandLineCase{"ProgramFolderAtRoot", {}, u"/"_s, Status::Run, u""_s, u""_s, u""_s},
        CommandLineCase{"DataRootOverrides", {u"--data-root"_s, u"/srv/lib"_s}, u"/opt/kelvor"_s, Status::Run, u"/srv/lib"_s, u""_s, u""_s},
        CommandLineCase{"DataRootWithEqualsAndSlash", {u"--data-root=/srv/lib/"_s}, u"/opt/kelvor"_s, Status::Run, u"/srv/lib"_s, u""_s, u""_s},
        CommandLineCase{"DataRootAtRoot", {u"--data-root"_s, u"/"_s}, u"/opt/kelvor"_s, Status::Run, u""_s, u""_s, u""_s},
        CommandLineCase{"RelativeDataRoot", {u"--data-root"_s, u"lib"_s}, u"/opt/kelvor"_s, Status::Run, kRelativeRoot, u""_s, u""_s},
        CommandLineCase{"Screenshot", {u"--screenshot"_s, u"/tmp/x.png"_s, u"--data-root"_s, u"/srv/lib"_s}, u"/opt/kelvor"_s,
                        Status::Run, u"/srv/lib"_s, u"/tmp/x.png"_s, u""_s},
        CommandLineCase{"UnknownOption", {u"--bogus"_s}, u"/opt/kelvor"_s, Status::Error, u""_s, u""_s, u"bogus"_s},
        CommandLineCase{"PositionalArgument", {u"extra"_s}, u"/opt/kelvor"_s, Status::Error, u""_s, u""_s, u"extra"_s},
        CommandLineCase{"DataRootWithoutValue", {u"--data-root"_s}, u"/opt/kelvor"_s, Status::Error, u""_s, u""_s, u"data-root"_s},
        CommandLineCase{"EmptyDataRoot", {u"--data-root"_s, u""_s}, u"/opt/kelvor"_s, Status::Error, u""_s, u""_s, u"data-root"_s},
        CommandLineCase{"EmptyScreenshot", {u"--screenshot"_s, u""_s}, u"/opt/kelvor"_s, Status::Error, u""_s, u""_s, u"screenshot"_s},
        CommandLineCase{"Help", {u"--help"_s}, u"/opt/kelvor"_s, Status::ShowHelp, u""_s, u""_s, u"--data-root"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What a start hands the window: --search, an address, or nothing; bad addresses are refused.
TEST(WindowRequestTest, FromTheCommandLineAndAddresses)
{
    using Kind = WindowRequest::Kind;
    // kind and text are read only for rows whose status is Run.
    struct Case {
        QStringList arguments;
        Status status;
        Kind kind;
        QString text;
    };
    // The rows show the following. Scheme and host match regardless of case, and the path is
    // percent-decoded, so %20 gives a space. An open code with characters other than digits is an
    // Error, and so is an unknown host or another scheme. Two requests, whether from --search plus
    // an address or from two addresses, are also an Error.
    const Case cases[] = {
        {{}, Status::Run, Kind::None, u""_s},
        {{u"--search"_s, u"std::vector"_s}, Status::Run, Kind::Search, u"std::vector"_s},
        {{u"--search=cpp:push_back"_s}, Status::Run, Kind::Search, u"cpp:push_back"_s},
        {{u"kelvor://search/cpp:vector"_s}, Status::Run, Kind::Search, u"cpp:vector"_s},
        {{u"kelvor://search/%E5%85%A5%E9%97%A8"_s}, Status::Run, Kind::Search, u"入门"_s},
        {{u"KELVOR://Search/a%20b"_s}, Status::Run, Kind::Search, u"a b"_s},
        {{u"kelvor://open/101210110001"_s}, Status::Run, Kind::Open, u"101210110001"_s},
        {{u"kelvor://open/1012'; drop"_s}, Status::Error, Kind::None, u""_s},
        {{u"kelvor://delete/1"_s}, Status::Error, Kind::None, u""_s},
        {{u"http://search/x"_s}, Status::Error, Kind::None, u""_s},
        {{u"--search"_s, u"x"_s, u"kelvor://search/y"_s}, Status::Error, Kind::None, u""_s},
        {{u"kelvor://search/a"_s, u"kelvor://search/b"_s}, Status::Error, Kind::None, u""_s},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = parseCommandLine(QStringList{u"kelvor"_s} + c.arguments, u"/opt/kelvor"_s);
        ASSERT_EQ(result.status, c.status) << c.arguments.join(u' ').toStdString();
        // An Error carries no request worth comparing, so only the status is checked.
        if (c.status != Status::Run) continue;
        EXPECT_EQ(result.options.request.kind, c.kind) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(result.options.request.text, c.text) << c.arguments.join(u' ').toStdString();
    }
}

TEST(WindowRequestTest, TravelsAsOneLineAndRefusesWhatIsNotARequest)
{
    // The search text holds a newline, quotes and non-ASCII characters, so encode has to escape
    // them to keep the request on one line.
    for (const WindowRequest& request : {WindowRequest{WindowRequest::Kind::Search, u"a\nb \"c\" 入门"_s},
                                         WindowRequest{WindowRequest::Kind::Open, u"101210110001"_s}}) {
        const QByteArray line = request.encode();
        // Exactly one newline, so the newline inside the text never appears raw.
        EXPECT_EQ(line.count('\n'), 1);
        const WindowRequest back = WindowRequest::decode(line);
        EXPECT_EQ(back.kind, request.kind);
        EXPECT_EQ(back.text, request.text);
    }
    // Each of these must decode to an empty request: text that is not JSON, an open value with
    // non-digit characters, an open value of the wrong type, and 100000 opening braces nested too
    // deep to accept.
    for (const QByteArray& junk : {QByteArray("garbage"), QByteArray("{\"open\":\"12; rm\"}"), QByteArray("{\"open\":7}"),
                                   QByteArray(100000, '{')})
        EXPECT_TRUE(WindowRequest::decode(junk).isEmpty()) << junk.left(20).toStdString();
}

}  // namespace
