// The list printout at 201 rows (the list's own limit), 8,000 and 32,767 (the counters'
// limit): composing the job from the rows, laying its lines out, rendering the whole job
// into a PDF, and printing it on a print server of the benchmark's own (render and
// submission together). Laying out, rendering and submitting 32,767 rows should take
// under 2 s; the time should grow with the rows, not their square.
#include "PrivateCupsServer.h"

#include "platform/printing/CupsPrinterSink.h"
#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTemplate.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vantor;

const QDate kPrintDay(2026, 12, 13);

const ReportTemplate& shippedTemplate() {
    static const ReportTemplate report = ReadReportTemplate(QStringLiteral(VANTOR_RESOURCE_DIR "/vantor.rpt"));
    return report;
}

// A counted list of the given length, every tenth name long enough to be condensed.
ReportData countedList(int rows) {
    ReportData data;
    data.fields = QStringList{QStringLiteral("Name"), QStringLiteral("Unit")};
    for (int i = 1; i <= rows; ++i) {
        QString name = QStringLiteral("รายการที่ ") + WholeNumberText(i) + QStringLiteral(" ปูนซีเมนต์ผสมเสร็จ");
        if (i % 10 == 0)
            name += QStringLiteral(" สำหรับงานพื้นชั้นที่สองกั้นห้องน้ำ ผนังกันซึมเกรดพิเศษ (ถุงละ ๕๐ กิโลกรัม) ส่งถึงหน้างาน");
        data.rows.push_back({name, 1 + (i * 37) % 9999});
    }
    return data;
}

Page listPrintout(int rows) { return ComposeReport(shippedTemplate(), countedList(rows), kPrintDay); }

void BM_Compose(benchmark::State& state) {
    const ReportData data = countedList(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ComposeReport(shippedTemplate(), data, kPrintDay));
}
BENCHMARK(BM_Compose)->Arg(201)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_Layout(benchmark::State& state) {
    const Page page = listPrintout(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    QPdfWriter device(dir.filePath(QStringLiteral("measure.pdf")));
    PdfSink::setUp(device);
    for (auto _ : state)
        benchmark::DoNotOptimize(PageRenderer::layout(page, PageRenderer::printableWidth(&device), &device));
    state.counters["sheets"] = page.sheetCount();
}
BENCHMARK(BM_Layout)->Arg(201)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Layout and drawing into a PDF held in memory.
void BM_RenderPdf(benchmark::State& state) {
    const Page page = listPrintout(static_cast<int>(state.range(0)));
    QByteArray pdf;
    for (auto _ : state) {
        QString why;
        if (!PdfSink::renderDocument(page, PdfSink::usualBorder(), &pdf, &why)) state.SkipWithError("render failed");
    }
    state.counters["pdf_bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_RenderPdf)->Arg(201)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

// What a press of the print button costs after the rows are read: layout, rendering and
// submission to a print server, up to the server's acceptance of the whole job.
void BM_PrintOnServer(benchmark::State& state) {
    static std::unique_ptr<test::PrivateCupsServer> server;
    if (!server) {
        server = std::make_unique<test::PrivateCupsServer>();
        if (server->running() && !server->addDefaultQueue()) server->stop();
    }
    if (!server->running()) {
        state.SkipWithError(("no print server: " + server->why().toStdString()).c_str());
        return;
    }
    const Page page = listPrintout(static_cast<int>(state.range(0)));
    CupsPrinterSink sink;
    for (auto _ : state)
        if (!sink.print(page)) state.SkipWithError(sink.lastError().toStdString().c_str());
}
BENCHMARK(BM_PrintOnServer)->Arg(201)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The print system's library reads HOME once, on its first call.
    const vantor::test::PrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
