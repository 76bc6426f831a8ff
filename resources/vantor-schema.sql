-- The materials database: the catalogue (data1) and the counted list (data2). Both are
-- read and written by field position: data1 (code, name), data2 (Name, Unit).
-- Plain SQLite, naming nothing of the program's own, so that the sqlite3 tool and any other
-- can check, list and write the file: the program orders the catalogue's names itself.
-- Text is kept as the program holds it (UTF-16): no conversion on reading, and Thai takes
-- two bytes a character instead of three.
PRAGMA encoding = 'UTF-16';

CREATE TABLE data1 (
    code INTEGER,
    name TEXT
);
-- A group's rows, and a name within a group, are found from this index alone.
CREATE INDEX data1_code_name ON data1 (code, name);

CREATE TABLE data2 (
    Name TEXT,
    Unit INTEGER
);
