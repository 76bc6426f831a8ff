#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantor {
namespace {

#ifdef VANTOR_NINJA

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

int catalogueRows(const QString& path) {
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("placed"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM data1"), db);
            if (query.next()) rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("placed"));
    return rows;
}

// What building the program alone runs to place the files the program reads beside itself,
// with the program's folder swapped for another: the build's own command lines, as Ninja
// lists them for the program's target, so a placement that is not a dependency of the
// program, or that places its file elsewhere, fails here. The test builds nothing: a build
// inside the tests could compile anew, and would run on the program's own folder.
class PlacementBesideTheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        QProcess ninja;
        ninja.start(QStringLiteral(VANTOR_NINJA),
                    {QStringLiteral("-C"), QStringLiteral(VANTOR_BUILD_DIR), QStringLiteral("-t"),
                     QStringLiteral("commands"), QStringLiteral("vantor")});
        ASSERT_TRUE(ninja.waitForFinished(60000));
        ASSERT_EQ(ninja.exitCode(), 0) << ninja.readAllStandardError().toStdString();
        const QString programDir = QStringLiteral(VANTOR_PROGRAM_DIR);
        for (const QString& line : QString::fromUtf8(ninja.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            for (const QString& file : placed) {
                const QString target = programDir + QLatin1Char('/') + file;
                if (!line.contains(target)) continue;
                commands << QString(line).replace(target, elsewhere.filePath(file));
            }
        }
        ASSERT_TRUE(elsewhere.isValid());
    }

    void runPlacement() {
        for (const QString& command : commands) {
            QProcess shell;
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
            ASSERT_TRUE(shell.waitForFinished(60000)) << command.toStdString();
            ASSERT_EQ(shell.exitCode(), 0) << command.toStdString() << "\n"
                                           << shell.readAllStandardError().toStdString();
        }
    }

    const QStringList placed{QStringLiteral("vantor.db"), QStringLiteral("vantor.rpt")};
    QTemporaryDir elsewhere;
    QStringList commands;
};

TEST_F(PlacementBesideTheProgram, BuildingTheProgramAlonePlacesTheDatabaseAndTheTemplate) {
    ASSERT_EQ(commands.size(), 2) << commands.join(QLatin1Char('\n')).toStdString();
    runPlacement();
    EXPECT_EQ(readAll(elsewhere.filePath(QStringLiteral("vantor.rpt"))),
              readAll(QStringLiteral(VANTOR_RESOURCE_DIR "/vantor.rpt")));
    EXPECT_GT(catalogueRows(elsewhere.filePath(QStringLiteral("vantor.db"))), 0);
}

TEST_F(PlacementBesideTheProgram, AnotherBuildKeepsWhatIsThere) {
    ASSERT_EQ(commands.size(), 2);
    for (const QString& file : placed) write(elsewhere.filePath(file), "the user's own");
    runPlacement();
    for (const QString& file : placed)
        EXPECT_EQ(readAll(elsewhere.filePath(file)), QByteArray("the user's own")) << file.toStdString();
}

#else

TEST(PlacementBesideTheProgram, NeedsANinjaBuild) { GTEST_SKIP() << "the build's commands are read from Ninja"; }

#endif

} // namespace
} // namespace vantor
