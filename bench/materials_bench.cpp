// The materials lists at the size the program must stay quick for: a catalogue of 100,000
// names (10,000 a group) and a full counted list; every list command, the start-up load and
// "All" included, should stay under one frame (16 ms). Each benchmark runs at 100,000 and at
// 250,000 names (the argument).
#include "common/Context.h"
#include "hub/Materials.h"
#include "hub/Order.h"
#include "platform/data/Database.h"
#include "platform/forms/Dialogs.h"
#include "platform/printing/RecordingSink.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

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

// One database a catalogue size for every benchmark; each benchmark restores what it changes.
struct BenchDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath("vantor.db");
    QString master = dir.filePath("master.db");
    QString emptyPath = dir.filePath("empty.db");

    explicit BenchDatabase(int names) {
        QFile schema(QStringLiteral(VANTOR_RESOURCE_DIR "/vantor-schema.sql"));
        schema.open(QIODevice::ReadOnly);
        const QString script = QString::fromUtf8(schema.readAll());
        Database::createFromScript(emptyPath, script);
        Database::createFromScript(master, script);
        auto db = Database::open(master);
        db->inTransaction([&] {
            QSqlQuery insert(db->connection());
            insert.prepare("INSERT INTO data1 (code, name) VALUES (?, ?)");
            for (int i = 0; i < names; ++i) {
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

BenchDatabase& bench(const benchmark::State& state) {
    static std::map<int, std::unique_ptr<BenchDatabase>> instances;
    const int names = static_cast<int>(state.range(0));
    auto& instance = instances[names];
    if (!instance) instance = std::make_unique<BenchDatabase>(names);
    return *instance;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(100000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond); }

struct Loaded {
    explicit Loaded(const QString& path) { materials.load(path); }
    ScriptedDialogs dialogs;
    Materials materials{dialogs};
    // The order of all groups computed ahead, as after the window's first paint, and taken
    // over (it is, by the first "All").
    void prepared() {
        materials.prepareAllGroups();
        const std::int16_t group = materials.CurrentGroup;
        materials.chooseGroup(kAllGroups);
        materials.chooseGroup(group);
    }
};

// The load: the database opened, group 0 read in Thai order, the counted list counted.
void BM_StartupLoad(benchmark::State& state) {
    const QString path = bench(state).withCountedRows(201);
    for (auto _ : state) {
        Loaded loaded(path);
        benchmark::DoNotOptimize(loaded.materials.UnitTotal);
    }
}
BENCHMARK(BM_StartupLoad)->Apply(sizes);

// The same with the window: built, its grids bound and filled, shown.
void BM_StartupLoadWithWindow(benchmark::State& state) {
    const QString path = bench(state).withCountedRows(201);
    ScriptedDialogs dialogs;
    RecordingSink sink;
    for (auto _ : state) {
        Context context(dialogs, sink);
        auto order = std::make_unique<Order>(context, path);
        order->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete order->form();
        order.reset();  // waits for the order of all groups computed ahead, if it began
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupLoadWithWindow)->Apply(sizes);

// The window alone, on an empty database.
void BM_StartupWindowOnEmptyDatabase(benchmark::State& state) {
    const QString path = bench(state).empty();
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
BENCHMARK(BM_StartupWindowOnEmptyDatabase)->Arg(0)->Unit(benchmark::kMillisecond);

// A group button, each group shown before (its order kept).
void BM_GroupSwitch(benchmark::State& state) {
    Loaded loaded(bench(state).withCountedRows(201));
    loaded.prepared();
    for (int group = 0; group < 10; ++group) loaded.materials.chooseGroup(group);
    int group = 0;
    for (auto _ : state) loaded.materials.chooseGroup(group = (group + 1) % 10);
}
BENCHMARK(BM_GroupSwitch)->Apply(sizes);

// What happens ahead of a first group or "All" after the start.
enum class Ahead {
    Nothing,   // clicked before anything was computed ahead
    Prepared,  // the order of all groups computed ahead and taken over by a first "All"
    Computed,  // the order of all groups computed ahead, not yet taken over
};

// A group (0 to 9, or kAllGroups) shown for the first time after the start; each iteration on
// a fresh start.
void firstShown(benchmark::State& state, int group, Ahead ahead) {
    const QString path = bench(state).withCountedRows(201);
    for (auto _ : state) {
        state.PauseTiming();
        auto loaded = std::make_unique<Loaded>(path);
        if (ahead == Ahead::Prepared) loaded->prepared();
        if (ahead == Ahead::Computed) {
            loaded->materials.prepareAllGroups();
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0) / 100));
        }
        state.ResumeTiming();
        loaded->materials.chooseGroup(group);
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}

// A group shown for the first time, the names' keys known from the order computed ahead.
void BM_GroupFirstShown(benchmark::State& state) { firstShown(state, 7, Ahead::Prepared); }
BENCHMARK(BM_GroupFirstShown)->Apply(sizes);

// A group shown for the first time before anything was computed ahead: its keys are computed.
void BM_GroupFirstShownUnprepared(benchmark::State& state) { firstShown(state, 7, Ahead::Nothing); }
BENCHMARK(BM_GroupFirstShownUnprepared)->Apply(sizes);

// "All", shown again.
void BM_AllGroups(benchmark::State& state) {
    Loaded loaded(bench(state).withCountedRows(201));
    loaded.prepared();
    for (auto _ : state) loaded.materials.chooseGroup(kAllGroups);
}
BENCHMARK(BM_AllGroups)->Apply(sizes);

// "All" after another program committed a change (to the counted list, which the catalogue's
// order does not depend on): every kept order was dropped, so the order is computed again,
// the names' keys still known.
void BM_AllGroupsAfterAnotherProgramsChange(benchmark::State& state) {
    const QString path = bench(state).withCountedRows(201);
    Loaded loaded(path);
    loaded.prepared();
    auto other = Database::open(path);
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(other->connection()).exec("UPDATE data2 SET Unit = Unit + 1 WHERE rowid = 1");
        state.ResumeTiming();
        loaded.materials.chooseGroup(kAllGroups);
    }
}
BENCHMARK(BM_AllGroupsAfterAnotherProgramsChange)->Apply(sizes);

// The first "All" after the start, once the order computed ahead is done: it is taken over.
void BM_AllGroupsFirst(benchmark::State& state) { firstShown(state, kAllGroups, Ahead::Computed); }
BENCHMARK(BM_AllGroupsFirst)->Apply(sizes)->Iterations(5);

// The first "All" clicked before anything was computed ahead: correct, not quick.
void BM_AllGroupsFirstUnprepared(benchmark::State& state) { firstShown(state, kAllGroups, Ahead::Nothing); }
BENCHMARK(BM_AllGroupsFirstUnprepared)->Apply(sizes)->Iterations(3);

// The main window on a file, shown, its events handled; its widgets go with it.
struct ShownWindow {
    explicit ShownWindow(const QString& path) : order(context, path) {
        order.show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() { delete order.form(); }
    template <typename T>
    T* control(const char* name) { return order.controls().get<T>(QString::fromLatin1(name)); }

    ScriptedDialogs dialogs;
    RecordingSink sink;
    Context context{dialogs, sink};
    Order order;
};

// "All" in the window: the grid reset and painted with the rows in view.
void BM_AllGroupsInWindow(benchmark::State& state) {
    ShownWindow window(bench(state).withCountedRows(201));
    window.order.materials().prepareAllGroups();
    auto* all = window.control<QAbstractButton>("optCode(10)");
    auto* zero = window.control<QAbstractButton>("optCode(0)");
    all->click();
    for (auto _ : state) {
        state.PauseTiming();
        zero->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        all->click();
        window.order.form()->repaint();
    }
}
BENCHMARK(BM_AllGroupsInWindow)->Apply(sizes);

// A scroll of "All" in the window by a screenful to rows not read yet: one batch read by
// rowid, the rows in view painted.
void BM_ScrollToRowsNotRead(benchmark::State& state) {
    ShownWindow window(bench(state).withCountedRows(201));
    window.control<QAbstractButton>("optCode(10)")->click();
    auto* grid = window.control<QAbstractItemView>("dbgrd1");
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({})) model->fetchMore({});
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % model->rowCount();
        grid->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
        grid->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollToRowsNotRead)->Apply(sizes);

// A new name in a group of a tenth of the names: the duplicate search, the save, the kept
// orders of the group and of all groups brought up to date, the group read again.
void catalogueAdds(benchmark::State& state, const QString& path) {
    Loaded loaded(path);
    loaded.prepared();
    loaded.materials.chooseGroup(5);
    int i = 0;
    for (auto _ : state) {
        loaded.dialogs.inputs = {QStringLiteral("วัสดุใหม่ ") + QString::fromLatin1(QByteArray::number(++i))};
        loaded.materials.addCatalogueName();
    }
}
void BM_CatalogueAddWithDuplicateSearch(benchmark::State& state) { catalogueAdds(state, bench(state).withCountedRows(201)); }
BENCHMARK(BM_CatalogueAddWithDuplicateSearch)->Apply(sizes);

// A name the group holds already: the search finds it, the message shows, the box is cancelled.
void BM_CatalogueDuplicateFound(benchmark::State& state) {
    Loaded loaded(bench(state).withCountedRows(201));
    loaded.materials.chooseGroup(9);
    for (auto _ : state) {
        loaded.dialogs.inputs = {catalogueEntry(99999), std::nullopt};
        loaded.materials.addCatalogueName();
    }
}
BENCHMARK(BM_CatalogueDuplicateFound)->Apply(sizes);

// A merge into the last of 200 rows: the search, the save, the list read again.
void countedMerges(benchmark::State& state, const QString& path) {
    Loaded loaded(path);
    loaded.prepared();
    for (auto _ : state) loaded.materials.addCounted(countedName(199), QStringLiteral("1"));
}
void BM_CountedMerge(benchmark::State& state) { countedMerges(state, bench(state).withCountedRows(200)); }
BENCHMARK(BM_CountedMerge)->Apply(sizes);

// The 201st row: a search through all 200 that finds nothing, and a new row.
void BM_CountedAddNew(benchmark::State& state) {
    Loaded loaded(bench(state).withCountedRows(200));
    loaded.prepared();
    for (auto _ : state) {
        loaded.materials.addCounted(QStringLiteral("ใหม่"), QStringLiteral("1"));
        state.PauseTiming();
        loaded.materials.deleteCountedRows({200});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CountedAddNew)->Apply(sizes);

void BM_CountedDelete(benchmark::State& state) {
    Loaded loaded(bench(state).withCountedRows(201));
    loaded.prepared();
    for (auto _ : state) {
        loaded.materials.dat2.moveTo(100);
        loaded.dialogs.answers = {true};
        loaded.materials.deleteCurrentCounted();
        state.PauseTiming();
        loaded.materials.addCounted(QStringLiteral("ใหม่"), QStringLiteral("1"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CountedDelete)->Apply(sizes);

// The middle name of a group deleted: the kept orders lose it, the group is read again.
void catalogueDeletes(benchmark::State& state, const QString& path) {
    Loaded loaded(path);
    loaded.prepared();
    loaded.materials.chooseGroup(5);
    for (auto _ : state) {
        loaded.materials.dat1.moveTo(loaded.materials.dat1.rowCount() / 2);
        loaded.dialogs.answers = {true};
        loaded.materials.deleteCatalogueName();
    }
}
void BM_CatalogueDelete(benchmark::State& state) { catalogueDeletes(state, bench(state).withCountedRows(201)); }
BENCHMARK(BM_CatalogueDelete)->Apply(sizes);


// SQL run on the file as another program would.
void runOnFile(const QString& path, const QString& sql) {
    auto db = Database::open(path);
    for (const QString& statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) QSqlQuery(db->connection()).exec(statement);
}

// A file whose tables have rules of their own (a trigger on each): each write is checked by
// counting the table's rows before and after it.
QString withRules(BenchDatabase& db) {
    const QString path = db.withCountedRows(200);
    runOnFile(path, "CREATE TABLE log (t);"
                    "CREATE TRIGGER r1 AFTER INSERT ON data1 BEGIN INSERT INTO log VALUES ('1'); END;"
                    "CREATE TRIGGER r2 AFTER UPDATE ON data2 BEGIN INSERT INTO log VALUES ('2'); END");
    return path;
}

void BM_CatalogueAddUnderRules(benchmark::State& state) { catalogueAdds(state, withRules(bench(state))); }
BENCHMARK(BM_CatalogueAddUnderRules)->Apply(sizes);
void BM_CatalogueDeleteUnderRules(benchmark::State& state) { catalogueDeletes(state, withRules(bench(state))); }
BENCHMARK(BM_CatalogueDeleteUnderRules)->Apply(sizes);
void BM_CountedMergeUnderRules(benchmark::State& state) { countedMerges(state, withRules(bench(state))); }
BENCHMARK(BM_CountedMergeUnderRules)->Apply(sizes);

// Values of any length: a name of 4 MB in group 3 and a quantity of 4 MB in the counted list,
// shown in the window. Each list command shows both lists, the long values by their start.
QString withLongValues(BenchDatabase& db) {
    const QString path = db.withCountedRows(200);
    runOnFile(path, "INSERT INTO data1 VALUES (3, replace(hex(zeroblob(2000000)), '0', 'ก'));"
                    "UPDATE data2 SET Unit = replace(hex(zeroblob(2000000)), '0', 'x') WHERE rowid = 1");
    return path;
}

void longValuesCommand(benchmark::State& state, const std::function<void(ShownWindow&)>& command) {
    ShownWindow window(withLongValues(bench(state)));
    window.control<QAbstractButton>("optCode(3)")->click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        command(window);
        window.order.form()->repaint();
    }
}

void BM_LongValuesGroupShown(benchmark::State& state) {
    longValuesCommand(state, [](ShownWindow& window) { window.control<QAbstractButton>("optCode(3)")->click(); });
}
BENCHMARK(BM_LongValuesGroupShown)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LongValuesCountedMerge(benchmark::State& state) {
    longValuesCommand(state, [](ShownWindow& window) { window.order.materials().addCounted(countedName(199), QStringLiteral("1")); });
}
BENCHMARK(BM_LongValuesCountedMerge)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LongValuesListShown(benchmark::State& state) {
    longValuesCommand(state, [](ShownWindow& window) { window.order.materials().showFile(); });
}
BENCHMARK(BM_LongValuesListShown)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
