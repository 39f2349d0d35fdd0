-- Tables of the databases in the program folder. Each section starts with a
-- line "-- database: <file names>" and creates those databases; mb13_creadb
-- runs the sections of one database, in order. Rows are read back in rowid order, which is the
-- order in which they were appended.

-- database: ColVin13.mdb, Export.mdb
-- The archive of winning columns, and the columns exported by the column
-- viewer in the same layout. Fields are addressed by position: season,
-- contest, the 13 signs, coupon kind, postponed matches, complete column and
-- the fourteen column measures. Conc has integer affinity, so that the
-- contest numbers typed as text sort as numbers.
CREATE TABLE ColonneVincenti (
    Anno TEXT,
    Conc INTEGER,
    Segno1 TEXT,
    Segno2 TEXT,
    Segno3 TEXT,
    Segno4 TEXT,
    Segno5 TEXT,
    Segno6 TEXT,
    Segno7 TEXT,
    Segno8 TEXT,
    Segno9 TEXT,
    Segno10 TEXT,
    Segno11 TEXT,
    Segno12 TEXT,
    Segno13 TEXT,
    Serie TEXT,
    Post TEXT,
    Comp TEXT,
    S1 INTEGER,
    SX INTEGER,
    S2 INTEGER,
    SC1 INTEGER,
    SCX INTEGER,
    SC2 INTEGER,
    IG INTEGER,
    IC INTEGER,
    SG INTEGER,
    SC INTEGER,
    PG INTEGER,
    PC INTEGER,
    FG INTEGER,
    FC INTEGER
);

-- database: ColVin13.mdb
-- The archive is read in season and contest order, and newest first for the
-- statistics' most recent columns: without this index every such read sorts
-- the whole table. (Export.mdb is only written, in bulk, and has none.)
CREATE INDEX IF NOT EXISTS ColonneVincentiAnnoConc ON ColonneVincenti (Anno, Conc);

-- database: Ridotto.mdb
-- The reduced columns, 13 signs each.
CREATE TABLE Colonne (
    Col TEXT
);

-- database: Accorpa.mdb
-- The merged columns: field k-1 holds the sign or double sign of match k.
CREATE TABLE Colonne (
    Segno1 TEXT,
    Segno2 TEXT,
    Segno3 TEXT,
    Segno4 TEXT,
    Segno5 TEXT,
    Segno6 TEXT,
    Segno7 TEXT,
    Segno8 TEXT,
    Segno9 TEXT,
    Segno10 TEXT,
    Segno11 TEXT,
    Segno12 TEXT,
    Segno13 TEXT
);
