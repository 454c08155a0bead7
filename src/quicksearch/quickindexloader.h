#pragma once

#include "quickindex.h"

#include <atomic>

namespace kelvor {
class SharedConnection;
}

namespace kelvor::quick {

// Thrown when a load is told to stop.
struct LoadCancelled {};

// Every document title of the library's centres (a record with a catalogue
// level and a document to show), imported pages included, in the library's
// title order, with the top-level folder each lives in. The connection must
// be open on the content database and be the caller's own: this reads for a
// second or more at a million records. Throws DatabaseError, or
// LoadCancelled once `cancel` is set.
QuickIndex loadQuickIndex(SharedConnection& connection, const std::atomic_bool* cancel = nullptr);

// The record code of title `id`, read again from its centre's table; empty
// when the record is gone.
QString recordCodeOf(SharedConnection& connection, const QuickIndex& index, uint32_t id);

}  // namespace kelvor::quick
