// The materials lists at the size the program must stay quick for: a catalogue of 100,000
// names (10,000 a group) and a full counted list. Every operation should stay under one
// frame (16 ms).
#include "common/Context.h"
#include "hub/Materials.h"
#include "hub/Order.h"
#include "platform/data/Database.h"
#include "platform/forms/Dialogs.h"
#include "platform/printing/RecordingSink.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace vantor;

const QStringList kWords = {"ปูน", "เหล็ก", "ไม้", "อิฐ", "ท่อ", "สาย", "กระเบื้อง", "สี", "ตะปู", "หิน",
                            "ทราย", "กาว", "แผ่น", "ประตู", "Steel", "pipe", "Board", "wire"};

QString catalogueEntry(int i) {
    QString name = kWords[i % kWords.size()] + QLatin1Char(' ') + kWords[(i / 7) % kWords.size()] +
                   QStringLiteral(" เบอร์ ") + QString::fromLatin1(QByteArray::number(i));
    return catalogueName(name);
}

QString countedName(int i) { return QStringLiteral("รายการนับ ") + QString::fromLatin1(QByteArray::number(i)); }

// One database for every benchmark; each benchmark restores what it changes.
struct BenchDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath("vantor.db");
    QString master = dir.filePath("master.db");
    QString emptyPath = dir.filePath("empty.db");

    BenchDatabase() {
        QFile schema(QStringLiteral(VANTOR_RESOURCE_DIR "/vantor-schema.sql"));
        schema.open(QIODevice::ReadOnly);
        const QString script = QString::fromUtf8(schema.readAll());
        Database::createFromScript(emptyPath, script);
        Database::createFromScript(master, script);
        auto db = Database::open(master);
        db->inTransaction([&] {
            QSqlQuery insert(db->connection());
            insert.prepare("INSERT INTO data1 (code, name) VALUES (?, ?)");
            for (int i = 0; i < 100000; ++i) {
                insert.bindValue(0, i % 10);
                insert.bindValue(1, catalogueEntry(i));
                insert.exec();
            }
        });
    }

    const QString& empty() const { return emptyPath; }

    // A fresh copy of the catalogue with a counted list of `rows` rows.
    QString withCountedRows(int rows) {
        QFile::remove(path);
        QFile::copy(master, path);
        auto db = Database::open(path);
        db->inTransaction([&] {
            QSqlQuery insert(db->connection());
            insert.prepare("INSERT INTO data2 (Name, Unit) VALUES (?, ?)");
            for (int i = 0; i < rows; ++i) {
                insert.bindValue(0, countedName(i));
                insert.bindValue(1, 10 + i);
                insert.exec();
            }
        });
        return path;
    }
};

BenchDatabase& bench() {
    static BenchDatabase instance;
    return instance;
}

struct Loaded {
    explicit Loaded(const QString& path) { materials.load(path); }
    ScriptedDialogs dialogs;
    Materials materials{dialogs};
};

void BM_StartupLoad(benchmark::State& state) {
    const QString path = bench().withCountedRows(201);
    for (auto _ : state) {
        Loaded loaded(path);
        benchmark::DoNotOptimize(loaded.materials.UnitTotal);
    }
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

// The same with the window: built, its grids bound and filled, shown. Argument 0: on an
// empty database, for the cost of building the window alone.
void BM_StartupLoadWithWindow(benchmark::State& state) {
    const QString path = state.range(0) ? bench().withCountedRows(201) : bench().empty();
    ScriptedDialogs dialogs;
    RecordingSink sink;
    for (auto _ : state) {
        Context context(dialogs, sink);
        Order order(context, path);
        order.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete order.form();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupLoadWithWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GroupSwitch(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    int group = 0;
    for (auto _ : state) loaded.materials.chooseGroup(group = (group + 1) % 10);
}
BENCHMARK(BM_GroupSwitch)->Unit(benchmark::kMillisecond);

// Not one of the targets: all 100,000 names at once.
void BM_AllGroups(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    for (auto _ : state) loaded.materials.chooseGroup(kAllGroups);
}
BENCHMARK(BM_AllGroups)->Unit(benchmark::kMillisecond);

// A new name in a group of 10,000: the duplicate search, the save and the group read again.
void BM_CatalogueAddWithDuplicateSearch(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    loaded.materials.chooseGroup(5);
    int i = 0;
    for (auto _ : state) {
        loaded.dialogs.inputs = {QStringLiteral("วัสดุใหม่ ") + QString::fromLatin1(QByteArray::number(++i))};
        loaded.materials.addCatalogueName();
    }
}
BENCHMARK(BM_CatalogueAddWithDuplicateSearch)->Unit(benchmark::kMillisecond);

// A name the group holds already: the search finds it, the message shows, the box is cancelled.
void BM_CatalogueDuplicateFound(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    loaded.materials.chooseGroup(9);
    for (auto _ : state) {
        loaded.dialogs.inputs = {catalogueEntry(99999), std::nullopt};
        loaded.materials.addCatalogueName();
    }
}
BENCHMARK(BM_CatalogueDuplicateFound)->Unit(benchmark::kMillisecond);

// A merge into the last of 200 rows: the longest search, the save, the list read again.
void BM_CountedMerge(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(200));
    for (auto _ : state) loaded.materials.addCounted(countedName(199), QStringLiteral("1"));
}
BENCHMARK(BM_CountedMerge)->Unit(benchmark::kMillisecond);

// The 201st row: a search through all 200 that finds nothing, and a new row.
void BM_CountedAddNew(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(200));
    for (auto _ : state) {
        loaded.materials.addCounted(QStringLiteral("ใหม่"), QStringLiteral("1"));
        state.PauseTiming();
        loaded.materials.deleteCountedRows({200});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CountedAddNew)->Unit(benchmark::kMillisecond);

void BM_CountedDelete(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    for (auto _ : state) {
        loaded.materials.dat2.moveTo(100);
        loaded.dialogs.answers = {true};
        loaded.materials.deleteCurrentCounted();
        state.PauseTiming();
        loaded.materials.addCounted(QStringLiteral("ใหม่"), QStringLiteral("1"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CountedDelete)->Unit(benchmark::kMillisecond);

void BM_CatalogueDelete(benchmark::State& state) {
    Loaded loaded(bench().withCountedRows(201));
    loaded.materials.chooseGroup(5);
    for (auto _ : state) {
        loaded.materials.dat1.moveTo(5000);
        loaded.dialogs.answers = {true};
        loaded.materials.deleteCatalogueName();
    }
}
BENCHMARK(BM_CatalogueDelete)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
