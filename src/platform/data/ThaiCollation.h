#pragma once

#include <QStringView>
#include <string>

struct sqlite3;

namespace vantor {

// Names sort as a Thai reader expects: Thai dictionary order (a leading vowel sorts by the
// consonant after it), letter case ignored.

// Compares two names (negative, 0, positive).
int compareThai(QStringView a, QStringView b);

// Sets key to the name's sort key: two keys compare as plain bytes (std::string's own
// comparison) exactly as compareThai compares their names. A key is never empty.
void thaiSortKey(QStringView name, std::string& key);

// The collation that files made by earlier builds declare on the catalogue's names. The
// program's own schema names no collation, so that any SQLite tool can check and write the
// file; a file that does declare it still opens, as every connection registers it.
inline constexpr const char* kThaiCollation = "THAI";

// Registers compareThai on an SQLite connection as the collation kThaiCollation. False when
// the engine refuses.
bool registerThaiCollation(sqlite3* connection);

} // namespace vantor
