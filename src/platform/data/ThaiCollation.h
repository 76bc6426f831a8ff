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

// Registers compareThai on an SQLite connection as the collation "THAI", which files made
// by earlier builds declare on the catalogue's names. False when the engine refuses.
bool registerThaiCollation(sqlite3* connection);

} // namespace vantor
