// The notes option file: any bytes read as one of its four values.
#include "fuzzinput.h"

#include "settings/optionfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = kelvor::fuzz::inputFile("option.htm", data, size);
    switch (kelvor::readOptionFile(path)) {
    case kelvor::OptionFileValue::Clear:
    case kelvor::OptionFileValue::Ticked:
    case kelvor::OptionFileValue::Unchanged:
    case kelvor::OptionFileValue::Unreadable: break;
    default: std::abort();
    }
    return 0;
}
