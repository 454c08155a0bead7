/*
 * Tests LearningNotes against the personal fixture's library, connection and scripted prompter,
 * where the prompter records messages and questions and answers confirmations from a list. save()
 * accepts notes of 9 to 220 characters for a node whose code names a record and whose page title
 * matches it, and stores notefield::encode(text, code) in bz. It reports a busy database with its
 * own message. fillOnce() lists notes from the centre tables in a fixed order, only once per
 * instance. choose() and noteOfRecord() show a note, and remove() asks first and then leaves "e"
 * in bz.
 */
#include "personalfixture.h"

#include "personal/learningnotes.h"
#include "personal/notefield.h"

namespace kelvor {
namespace {

using namespace Qt::StringLiterals;

using test::PersonalFixture;
using test::record;

class LearningNotesTest : public PersonalFixture {
protected:
    // Reads bz for one code from the named table in the content database.
    QString bzOf(const QString& table, const QString& code) const
    {
        return valueOf(DatabaseRole::Content, QStringLiteral("select bz from %1 where xxbh = ?").arg(table), {code});
    }
    QStringList titles() const
    {
        QStringList out;
        for (const auto& e : notes.entries()) out << e.title;
        return out;
    }

    // Built from the fixture's connection and prompter, so the tests read what it saved and what
    // it told the user.
    LearningNotes notes{connection, prompter};
};

TEST_F(LearningNotesTest, SavesNotesOfNineTo220Characters)
{
    struct Case {
        int length;
        QString message;
    };
    // The limits and the values just outside them: 8 and 221 characters are refused, while 9 and
    // 220 are saved.
    const Case cases[] = {
        {8, LearningNotes::tooShortMessage()},
        {9, LearningNotes::savedMessage()},
        {220, LearningNotes::savedMessage()},
        {221, LearningNotes::tooLongMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Clearing the messages lets each case see only the message its own save produced.
        prompter.messages.clear();
        const QString text(c.length, QChar(u'心'));
        // The node is "m" followed by the 12-digit record code, and the title is given with
        // surrounding spaces.
        const bool saved =
            notes.save(text, QStringLiteral("m101210110001"), QStringLiteral("  指针入门 ")).has_value();
        EXPECT_EQ(saved, c.message == LearningNotes::savedMessage());
        EXPECT_EQ(prompter.messages, QStringList{c.message});
        if (saved) {
            EXPECT_EQ(bzOf(QStringLiteral("jszx"), QStringLiteral("101210110001")),
                      notefield::encode(text, QStringLiteral("101210110001")));
        }
    }
}

TEST_F(LearningNotesTest, SaveRefusesWithoutNodePageOrMatchingRecord)
{
    const QString note = QStringLiteral("这是一条足够长的心得");
    struct Case {
        const char* what;
        std::optional<QString> node;
        const char* firstLine;
        QStringList messages;
    };
    // Only a missing node and an empty page give a message. A node with no code, an unknown
    // record, or a title belonging to another record are refused without a message.
    const Case cases[] = {
        {"no selected node", std::nullopt, "指针入门", {LearningNotes::noRecordMessage()}},
        {"node without code", QStringLiteral("m"), "指针入门", {}},
        {"no page text", QStringLiteral("m101210110001"), "", {LearningNotes::noPageMessage()}},
        {"no such record", QStringLiteral("m101210119999"), "指针入门", {}},
        {"page of another record", QStringLiteral("m101210110001"), "引用", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        EXPECT_FALSE(notes.save(note, c.node, QString::fromUtf8(c.firstLine)).has_value());
        EXPECT_EQ(prompter.messages, c.messages);
    }
    // None of the refused saves wrote anything, and none of them added an entry.
    EXPECT_EQ(bzOf(QStringLiteral("jszx"), QStringLiteral("101210110001")), QString());
    EXPECT_TRUE(notes.entries().empty());
}

TEST_F(LearningNotesTest, ASaveTheDatabaseRefusesSaysSoInsteadOfAskingForARecord)
{
    // Another writer (an import committing) holds the library past the wait.
    auto other = library.open(DatabaseRole::Content);
    // The exclusive transaction holds the write lock, so the save cannot commit and gives up; the
    // rollback runs only after save() returns.
    other->execute(QStringLiteral("begin exclusive"));
    const bool saved = notes.save(QStringLiteral("这是一条足够长的心得"), QStringLiteral("m101210110001"),
                                  QStringLiteral("指针入门")).has_value();
    other->execute(QStringLiteral("rollback"));
    EXPECT_FALSE(saved);
    ASSERT_EQ(prompter.messages.size(), 1);
    // The single message must be a distinct one, neither the no-record nor the saved message.
    EXPECT_NE(prompter.messages.front(), LearningNotes::noRecordMessage());
    EXPECT_NE(prompter.messages.front(), LearningNotes::savedMessage());
    EXPECT_TRUE(bzOf(QStringLiteral("jszx"), QStringLiteral("101210110001")).isEmpty());
}

TEST_F(LearningNotesTest, SavingAgainReplacesTheNoteAndListsTheTitleTwice)
{
    ASSERT_TRUE(notes.save(QStringLiteral("第一条心得的内容。"), QStringLiteral("m101210110002"), QStringLiteral("引用")));
    ASSERT_TRUE(notes.save(QStringLiteral("第二条心得，替换第一条。"), QStringLiteral("m101210110002"),
                           QStringLiteral("引用")));
    EXPECT_EQ(bzOf(QStringLiteral("jszx"), QStringLiteral("101210110002")),
              notefield::encode(QStringLiteral("第二条心得，替换第一条。"), QStringLiteral("101210110002")));
    // Each successful save adds an entry, even when it replaces the note of the same record.
    EXPECT_EQ(titles(), (QStringList{u"引用"_s, u"引用"_s}));
}

TEST_F(LearningNotesTest, FillsFromTheCentreTablesInTheirOrder)
{
    const QString code = QStringLiteral("206101110001");
    library.addRecords(QStringLiteral("works"),
                       {record(code, QStringLiteral("练习一"), notefield::encode(QStringLiteral("练习心得九个字符了"), code))});
    // Besides one long remark, this adds a row marked "e" and a row with a seven-character remark,
    // and neither of those is expected in the list.
    library.addRecords(QStringLiteral("study"), {record(QStringLiteral("205101110001"), QStringLiteral("已删除"), u"e"_s),
                                                 record(QStringLiteral("205101110002"), QStringLiteral("短备注"), u"1234567"_s),
                                                 record(QStringLiteral("205101110003"), QStringLiteral("长备注"), u"ab123404"_s)});
    auto db = library.open(DatabaseRole::Content);
    db->execute(QStringLiteral("update jszx set bz = ? where xxbh = '101210110003'"),
                {notefield::encode(QStringLiteral("模板的心得写在这里"), QStringLiteral("101210110003"))});
    db->execute(QStringLiteral("update jmzx set bz = ? where xxbh = '220121110001'"),
                {notefield::encode(QStringLiteral("界面的心得写在这里"), QStringLiteral("220121110001"))});

    notes.fillOnce();
    // Entries come table by table, jmzx first, then jszx, study and works, whatever order the rows
    // were written in.
    EXPECT_EQ(titles(), (QStringList{u"登录界面"_s, u"模板"_s, u"长备注"_s, u"练习一"_s}));
    EXPECT_EQ(notes.entries()[1].code, QStringLiteral("101210110003"));
    // The eight-character plain remark is listed with the code "1234".
    EXPECT_EQ(notes.entries()[2].code, QStringLiteral("1234"));  // an ordinary remark decodes literally

    // Filled once per run: a note written behind its back is not added again.
    db->execute(QStringLiteral("update jszx set bz = ? where xxbh = '101210110004'"),
                {notefield::encode(QStringLiteral("异常的心得写在这里"), QStringLiteral("101210110004"))});
    // The note written since the first call is not picked up, so the count stays at four.
    notes.fillOnce();
    EXPECT_EQ(notes.entries().size(), 4u);
}

TEST_F(LearningNotesTest, ChoosingShowsTheNoteAndTheRecordToOpen)
{
    ASSERT_TRUE(notes.save(QStringLiteral("线程池要记得关闭。"), QStringLiteral("m101221110001"),
                           QStringLiteral("线程池实例")));
    // choose(0) gives back the saved title, the text and the record code, without the "m" prefix.
    const auto shown = notes.choose(0);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, QStringLiteral("线程池实例"));
    EXPECT_EQ(shown->text, QStringLiteral("线程池要记得关闭。"));
    EXPECT_EQ(shown->code, QStringLiteral("101221110001"));

    library.open(DatabaseRole::Content)->execute(QStringLiteral("delete from slzx"));
    prompter.messages.clear();
    // Once every slzx row is deleted, choose(0) reports the missing note instead of showing the
    // listed one.
    EXPECT_FALSE(notes.choose(0).has_value());
    EXPECT_EQ(prompter.messages, QStringList{LearningNotes::missingNoteMessage()});
}

TEST_F(LearningNotesTest, DeleteAsksThenLeavesE)
{
    ASSERT_TRUE(notes.save(QStringLiteral("引用不能重新绑定。"), QStringLiteral("m101210110002"), QStringLiteral("引用")));
    ASSERT_TRUE(notes.save(QStringLiteral("模板在头文件里定义。"), QStringLiteral("m101210110003"), QStringLiteral("模板")));
    prompter.messages.clear();

    // -1 means nothing is selected, and nothing is asked.
    EXPECT_FALSE(notes.remove(-1));
    EXPECT_EQ(prompter.messages, QStringList{LearningNotes::noSelectionMessage()});

    // A refused confirmation removes nothing; the question includes the note's title.
    prompter.confirmAnswers = {false};
    EXPECT_FALSE(notes.remove(0));
    EXPECT_EQ(prompter.questions.last(), QStringLiteral("确实要删除心得吗 “引用” ?"));
    EXPECT_EQ(notes.entries().size(), 2u);

    prompter.confirmAnswers = {true};
    // After deletion bz holds "e", and the remaining entry moves up to index 0.
    EXPECT_TRUE(notes.remove(0));
    EXPECT_EQ(bzOf(QStringLiteral("jszx"), QStringLiteral("101210110002")), QStringLiteral("e"));
    EXPECT_EQ(titles(), QStringList{u"模板"_s});
    EXPECT_EQ(notes.entries()[0].code, QStringLiteral("101210110003"));

    // "e" is neither listed nor shown.
    LearningNotes afterRestart(connection, prompter);
    afterRestart.fillOnce();
    ASSERT_EQ(afterRestart.entries().size(), 1u);
    const auto shown = afterRestart.noteOfRecord(QStringLiteral("101210110002"));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, QStringLiteral("引用"));
    EXPECT_EQ(shown->text, QString());
}

TEST_F(LearningNotesTest, ANoteWhoseCodeIsUnreadableCanStillBeDeleted)
{
    library.addRecords(QStringLiteral("study"),
                       {record(QStringLiteral("205101110009"), QStringLiteral("旧备注"), u"remark without a code"_s)});
    notes.fillOnce();
    ASSERT_EQ(notes.entries().size(), 1u);
    // A remark with no readable code is listed with an empty code.
    EXPECT_EQ(notes.entries()[0].code, QString());
    prompter.confirmAnswers = {true};
    EXPECT_TRUE(notes.remove(0));
    // Deletion still works and marks the row in its own table.
    EXPECT_EQ(bzOf(QStringLiteral("study"), QStringLiteral("205101110009")), QStringLiteral("e"));
}

TEST_F(LearningNotesTest, OpeningARecordShowsItsNoteWhenLongerThanEight)
{
    auto db = library.open(DatabaseRole::Content);
    db->execute(QStringLiteral("update jszx set bz = '12345678' where xxbh = '101210110004'"));
    db->execute(QStringLiteral("update jszx set bz = 'note text101' where xxbh = '101210110005'"));
    // A bz of exactly eight characters gives empty text.
    EXPECT_EQ(notes.noteOfRecord(QStringLiteral("101210110004"))->text, QString());
    // The twelve-character value shows as "note text", without its last three characters, and the
    // title comes from the record.
    EXPECT_EQ(notes.noteOfRecord(QStringLiteral("101210110005"))->text, QStringLiteral("note text"));
    EXPECT_EQ(notes.noteOfRecord(QStringLiteral("101210110005"))->title, QStringLiteral("Lambda"));
}

}  // namespace
}  // namespace kelvor
