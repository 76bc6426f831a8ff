// Places the default materials database beside the program, made from the SQL scripts
// given, unless a database is already there: a user's data is never overwritten.
//   vantor_make_database <database> <script>...
#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: vantor_make_database <database> <script>...\n");
        return 2;
    }
    const QString database = args[1];
    if (QFileInfo::exists(database)) return 0;
    QString script;
    for (qsizetype i = 2; i < args.size(); ++i) {
        QFile file(args[i]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        script += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    try {
        vantor::Database::createFromScript(database, script);
    } catch (const vantor::DatabaseError& error) {
        if (QFileInfo::exists(database)) return 0;  // placed meanwhile by someone else: kept
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("placed the default database %s\n", qPrintable(database));
    return 0;
}
