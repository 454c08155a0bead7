/*
 * Turns HTML pages into plain text. plainTextOfPage reads an .htm or .html file up to the document
 * cap, and decodePage chooses between UTF-8 and GBK for its bytes. plainTextOfHtml then blanks
 * comments, tags and whole script, style and head elements, decodes character entities, and
 * collapses whitespace.
 */
#include "documenttext.h"

#include "library/boundedread.h"
#include "library/gbk.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kelvor::reports {

namespace {

QString decodeEntity(const QString& name)
{
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                      : name.mid(1).toUInt(&ok, 10);
        // A numeric reference that fails to parse, or falls outside 1..0x10FFFF, gives an empty
        // string, which the caller leaves as written.
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
        return {};
    }
    static const QHash<QString, QString> named = {
        {QStringLiteral("nbsp"), QStringLiteral(" ")}, {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")},
    };
    // Names match case-blind, so "AMP" gives "&"; an unknown name gives an empty string.
    return named.value(name.toLower());
}

}  // namespace

QString plainTextOfHtml(const QString& html)
{
    // Alternatives are tried left to right at each position, so a comment or a whole script, style
    // or head element goes with its content before the last branch could strip only its tag. Each
    // match becomes a space, which keeps the words on either side apart.
    static const QRegularExpression hidden(
        QStringLiteral("<!--.*?-->|<(script|style|head)\\b[^>]*>.*?</\\1\\s*>|<[^>]*>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // The captured name runs one to eight letters or digits, with an optional '#': "&#x41;"
    // captures "#x41".
    static const QRegularExpression entity(QStringLiteral("&(#?[A-Za-z0-9]{1,8});"));
    QString text = html;
    text.replace(hidden, QStringLiteral(" "));
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString value = decodeEntity(m.captured(1));
        if (value.isEmpty()) continue;  // an unknown name stays as written
        // Text is copied in runs between decoded entities, with `from` marking the end of the last
        // replaced one.
        decoded += QStringView(text).mid(from, m.capturedStart() - from);
        decoded += value;
        from = m.capturedEnd();
    }
    decoded += QStringView(text).mid(from);
    return decoded.simplified();
}

QString plainTextOfPage(const QString& path)
{
    if (!path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        return {};
    // The text of a page beyond the cap stays unread rather than hold the walk.
    const auto bytes = readBoundedFile(path, kDocumentCap, OverCap::ReadPrefix);
    // An unreadable file gives empty text, the same as a path that is not a page.
    if (!bytes) return {};
    return plainTextOfHtml(decodePage(*bytes));
}

QString decodePage(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Chinese in UTF-8 always takes three bytes; a "valid" page of two-byte
    // sequences only is GBK, whose pairs form such sequences all the time.
    const bool wide = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x800; });
    const bool narrowOnly = !wide && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
    // Invalid UTF-8, or text holding non-ASCII but nothing at U+0800 or above, is decoded again as
    // GBK. Pure ASCII keeps the UTF-8 result.
    if (utf8.hasError() || narrowOnly) text = gbk::decode(bytes);
    return text;
}

}  // namespace kelvor::reports
