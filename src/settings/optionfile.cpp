/*
 * Turns the option file's first value into one of the four OptionFileValue outcomes, and writes
 * the box's state back as one digit.
 */
#include "optionfile.h"

#include "settingsfile.h"

namespace kelvor {

OptionFileValue readOptionFile(const QString& path)
{
    const auto value = settings::readFirstValue(path);
    if (!value) return OptionFileValue::Unreadable;
    bool ok = false;
    const int number = value->toInt(&ok);
    // A value like "2" or "yes" passes neither test and falls through to Unchanged.
    if (ok && number == 0) return OptionFileValue::Clear;
    if (ok && number == 1) return OptionFileValue::Ticked;
    return OptionFileValue::Unchanged;
}

bool writeOptionFile(const QString& path, bool ticked, const QString& within)
{
    return settings::replaceFile(path, ticked ? QByteArrayLiteral("1\r\n") : QByteArrayLiteral("0\r\n"), within);
}

}  // namespace kelvor
