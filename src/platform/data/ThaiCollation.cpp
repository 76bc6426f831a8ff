#include "platform/data/ThaiCollation.h"

#include <sqlite3.h>
#include <stdexcept>
#include <unicode/ucol.h>

namespace vantor {

namespace {

// One collator a thread: a collator may not be used by two threads at once, and the order
// is also built on a worker thread. Secondary strength tells accents and marks apart but
// not letter case.
class Collator {
public:
    Collator() {
        UErrorCode status = U_ZERO_ERROR;
        collator_ = ucol_open("th_TH", &status);
        if (U_FAILURE(status)) throw std::runtime_error("no Thai collation");
        ucol_setAttribute(collator_, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(collator_, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(collator_, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    ~Collator() { ucol_close(collator_); }
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;
    const UCollator* get() const { return collator_; }

private:
    UCollator* collator_ = nullptr;
};

const UCollator* collator() {
    thread_local const Collator instance;
    return instance.get();
}

const UChar* units(QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); }

int thaiCollationCallback(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareThai(QStringView(static_cast<const char16_t*>(a), lengthA / 2),
                       QStringView(static_cast<const char16_t*>(b), lengthB / 2));
}

} // namespace

int compareThai(QStringView a, QStringView b) {
    return ucol_strcoll(collator(), units(a), static_cast<int32_t>(a.size()), units(b), static_cast<int32_t>(b.size()));
}

void thaiSortKey(QStringView name, std::string& key) {
    const UCollator* c = collator();
    const auto length = static_cast<int32_t>(name.size());
    // Most keys fit the first try; the call says how long a longer one is.
    key.resize(key.capacity() < 96 ? 96 : key.capacity());
    int32_t needed = ucol_getSortKey(c, units(name), length, reinterpret_cast<uint8_t*>(key.data()),
                                     static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(needed));
        needed = ucol_getSortKey(c, units(name), length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    // The key ends in a 0 byte, which plain byte comparison does not need.
    key.resize(needed > 0 ? static_cast<size_t>(needed - 1) : 0);
    if (key.empty()) key.push_back('\x01');
}

bool registerThaiCollation(sqlite3* connection) {
    return sqlite3_create_collation(connection, kThaiCollation, SQLITE_UTF16, nullptr, thaiCollationCallback) == SQLITE_OK;
}

} // namespace vantor
