#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <utility>
#include <vector>

namespace vantor::test {

// A materials database of the program's schema, made afresh in a temporary folder for one
// test (never the shipped one), with the rows given.
struct TestDatabase {
    struct CatalogueRow {
        int code;
        QString name;
    };
    struct CountedRow {
        QString name;
        qint64 unit;
    };

    explicit TestDatabase(const std::vector<CatalogueRow>& catalogue = {}, const std::vector<CountedRow>& counted = {});

    // A further SQL script run on the file (e.g. to drop a table).
    void run(const QString& sql) const;
    // The rows of a table in its own order, the first fields.
    std::vector<QVariantList> rows(const QString& table) const;

    QTemporaryDir dir;
    QString path;
};

// The schema and the starter catalogue the build places beside the program.
QString schemaScript();
QString starterCatalogueScript();

} // namespace vantor::test
