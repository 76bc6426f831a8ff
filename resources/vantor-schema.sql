-- The materials database: the catalogue (data1) and the counted list (data2). Both are
-- read and written by field position: data1 (code, name), data2 (Name, Unit).
-- Catalogue names sort in Thai dictionary order, letter case ignored: the program
-- registers the THAI collation on its connection.
-- Text is kept as the program holds it (UTF-16): no conversion on reading or sorting, and
-- Thai takes two bytes a character instead of three.
PRAGMA encoding = 'UTF-16';

CREATE TABLE data1 (
    code INTEGER,
    name TEXT COLLATE THAI
);
-- A group is shown in name order, and so is the whole catalogue; both indexes hold every
-- field, so a list is read from its index alone.
CREATE INDEX data1_code_name ON data1 (code, name);
CREATE INDEX data1_name_code ON data1 (name, code);

CREATE TABLE data2 (
    Name TEXT,
    Unit INTEGER
);
