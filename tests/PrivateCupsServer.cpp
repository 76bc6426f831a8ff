/*
 * Runs a private cupsd for a test and lets it drive and inspect that server. The constructor
 * points the environment and the library at a socket in a temporary folder, then start writes both
 * configuration files, launches the daemon in the foreground and polls the socket until it
 * answers. Tools run through admin inherit that environment; the job queries use
 * CUPS_HTTP_DEFAULT, which resolves to the same socket, and keptDocuments reads the spool folder
 * directly. stop, kill and pause act on the child's process id, with paused_ steering stop to
 * kill. PrivateHome swaps HOME for its own lifetime.
 */
#include "PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <sys/prctl.h>

namespace vantor::test {

namespace {

constexpr const char* kDaemon = "/usr/sbin/cupsd";
// kStartMilliseconds also bounds each admin tool and waitUntilIdle.
constexpr int kStartMilliseconds = 15000;
constexpr int kStopMilliseconds = 10000;

// True only when opening, writing and flushing all succeed; Truncate drops anything an earlier
// write left.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

} // namespace

// QTemporaryDir replaces the XXXXXX with unique characters, so parallel servers never share a
// folder.
PrivateCupsServer::PrivateCupsServer(const QStringList& extraSettings)
    : dir_(QDir::tempPath() + QStringLiteral("/vantor-cups-XXXXXX")) {
    socket_ = dir_.filePath(QStringLiteral("cups.sock"));
    // Every client of this process and every tool it runs talks to this server alone,
    // with no default printer but the one this server names.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    qputenv("CUPS_SERVERROOT", dir_.filePath(QStringLiteral("conf")).toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // The environment reaches the tools started later; cupsSetServer points this process's own
    // library calls at the socket as well.
    cupsSetServer(socket_.toLocal8Bit().constData());
    // ready_ is true only when start succeeded; running() also needs the process to be alive.
    ready_ = start(extraSettings);
}

PrivateCupsServer::~PrivateCupsServer() { stop(); }

bool PrivateCupsServer::installed() { return QFile::exists(QString::fromLatin1(kDaemon)); }

// Each failure sets why_ and returns false; the folders and both files must exist before the
// daemon is launched, since it reads them at once.
bool PrivateCupsServer::start(const QStringList& extraSettings) {
    if (!dir_.isValid()) {
        why_ = QStringLiteral("no temporary folder for the print server");
        return false;
    }
    if (!installed()) {
        why_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(kDaemon));
        return false;
    }
    const QString root = dir_.path();
    // Results of mkpath are ignored: a missing folder shows up as a failed write or a daemon that
    // does not come up.
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "tmp"}) QDir(root).mkpath(QString::fromLatin1(sub));
    // Every path the daemon uses lies under the temporary root; FileDevice Yes permits the file:
    // device URI that addDefaultQueue gives the queue.
    const QString files = QStringLiteral(
        "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
        "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
        "Printcap %1/printcap\nFileDevice Yes\n").arg(root);
    // The server listens on the socket only; PreserveJobFiles keeps the spooled documents that
    // keptDocuments reads, and PreserveJobHistory keeps finished jobs for jobStates and jobValues.
    QString main = QStringLiteral(
        "Listen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel info\n"
        "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n").arg(socket_);
    // Extra settings go after the built-in lines, one per line.
    for (const QString& line : extraSettings) main += line + QLatin1Char('\n');
    if (!writeFile(root + QStringLiteral("/conf/cups-files.conf"), files) ||
        !writeFile(root + QStringLiteral("/conf/cupsd.conf"), main)) {
        why_ = QStringLiteral("cannot write the print server's configuration");
        return false;
    }

    // Merged channels let readAll in the failure message carry both standard output and errors.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test itself die (a crash, a timeout), its server goes with it.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground, so the process QProcess tracks is the server itself; -c
    // and -s name the two files written above.
    process_.start(QString::fromLatin1(kDaemon),
                   {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                    QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    // A started process only means the program launched; the socket may not accept yet, hence the
    // polling below.
    if (!process_.waitForStarted(kStartMilliseconds)) {
        why_ = QStringLiteral("cupsd did not start: ") + process_.errorString();
        return false;
    }
    // Ready once it answers on its socket.
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!deadline.hasExpired()) {
        // A daemon that already exited (a bad setting) ends the polling at once instead of after
        // the full deadline.
        if (process_.state() != QProcess::Running) break;
        // The socket path serves as the host name; each attempt blocks for at most 1000 ms, and a
        // connection that opens at all means the server listens.
        if (http_t* http = httpConnect2(socket_.toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr)) {
            httpClose(http);
            return true;
        }
        QThread::msleep(50);
    }
    // The message joins the daemon's own output with the tail of its error log; stop then clears
    // any half-started process.
    why_ = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(process_.readAll()) + log();
    stop();
    return false;
}

void PrivateCupsServer::stop() {
    // ready_ is cleared first, so running() is false even when the process was already gone.
    ready_ = false;
    if (process_.state() == QProcess::NotRunning) return;
    // A frozen server would take the request to end only once it runs again.
    if (paused_) return kill();
    process_.terminate();  // SIGTERM to the server's own process id
    // After kStopMilliseconds without an end, SIGTERM is followed by SIGKILL and a second wait of
    // the same length.
    if (!process_.waitForFinished(kStopMilliseconds)) {
        process_.kill();
        process_.waitForFinished(kStopMilliseconds);
    }
}

void PrivateCupsServer::kill() {
    ready_ = false;
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();  // SIGKILL to the server's own process id; it ends a frozen one too
    process_.waitForFinished(kStopMilliseconds);
}

// SIGSTOP cannot be caught; paused_ makes a later stop() use kill(), since a stopped process
// handles SIGTERM only once continued.
void PrivateCupsServer::pause() {
    if (process_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
    paused_ = true;
}

// Only the last 4000 bytes of the error log are returned; empty when the log cannot be opened.
QString PrivateCupsServer::log() const {
    QFile file(dir_.filePath(QStringLiteral("log/error_log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000)) : QString();
}

// The tool inherits this process's environment, so it reaches the private server; a tool still
// running after kStartMilliseconds is killed and waited for, so none is left behind.
bool PrivateCupsServer::admin(const QString& tool, const QStringList& arguments) {
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(tool, arguments);
    if (!run.waitForFinished(kStartMilliseconds)) {
        why_ = tool + QStringLiteral(" did not finish");
        run.kill();
        run.waitForFinished();
        return false;
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        why_ = tool + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
               QString::fromLocal8Bit(run.readAll());
        return false;
    }
    return true;
}

// -E enables the queue and makes it accept jobs, and each default becomes one -o option; && skips
// the -d call once the first fails, leaving that failure in why_.
bool PrivateCupsServer::addDefaultQueue(const QStringList& defaults) {
    const QString queue = QString::fromLatin1(kQueue);
    QStringList arguments{QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:///dev/null")};
    for (const QString& option : defaults) arguments << QStringLiteral("-o") << option;
    return admin(QStringLiteral("lpadmin"), arguments) && admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
}

// Spool files starting with d are the kept documents, taken in name order; an unreadable one still
// takes its place as an empty array, so positions line up with the other files.
QList<QByteArray> PrivateCupsServer::keptDocuments() const {
    QList<QByteArray> documents;
    const QDir spool(dir_.filePath(QStringLiteral("spool")));
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name)) {
        QFile file(spool.filePath(name));
        documents.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return documents;
}

// No destination name and myjobs 0 ask for every queue and user, and CUPS_WHICHJOBS_ALL includes
// finished jobs; the pairs are sorted so states come out by ascending job id.
std::vector<int> PrivateCupsServer::jobStates() const {
    std::vector<int> states;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, int>> byId;
    for (int i = 0; i < count; ++i) byId.emplace_back(jobs[i].id, jobs[i].state);
    cupsFreeJobs(count, jobs);
    std::sort(byId.begin(), byId.end());
    for (const auto& [id, state] : byId) states.push_back(state);
    return states;
}

// Polls every 50 ms; a failed query returns -1, which is not zero, so a server that does not
// answer keeps the loop going until the deadline and yields false.
bool PrivateCupsServer::waitUntilIdle() const {
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!deadline.hasExpired()) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(std::max(active, 0), jobs);
        if (active == 0) return true;
        QThread::msleep(50);
    }
    return false;
}

// A hand-built Get-Jobs request asks for job-id and the one attribute wanted, for jobs in every
// state.
QStringList PrivateCupsServer::jobValues(const char* attribute) const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    const char* const wanted[] = {"job-id", attribute};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::vector<std::pair<int, QString>> byId;
    // Each job is one group of attributes; a separator (no name) ends it.
    int id = 0;
    QString value;
    // A group adds an entry only when it held a job-id; a job without the attribute adds empty
    // text, and the reset readies the next group.
    auto endJob = [&] {
        if (id > 0) byId.emplace_back(id, value);
        id = 0;
        value.clear();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (!name) {
            endJob();
        } else if (ippGetGroupTag(a) == IPP_TAG_JOB && std::strcmp(name, "job-id") == 0) {
            id = ippGetInteger(a, 0);
        } else if (ippGetGroupTag(a) == IPP_TAG_JOB && std::strcmp(name, attribute) == 0) {
            // ippAttributeString writes the value as text whatever its type; text longer than the
            // 1024-byte buffer is cut short.
            char text[1024];
            ippAttributeString(a, text, sizeof text);
            value = QString::fromUtf8(text);
        }
    }
    // The last group has no separator after it, so it is recorded here.
    endJob();
    ippDelete(response);
    // Pairs sort by id first, which gives the values in job order.
    std::sort(byId.begin(), byId.end());
    QStringList values;
    for (const auto& [jobId, text] : byId) values << text;
    return values;
}

// HOME is replaced only when the folder was created; the earlier value is saved first and set back
// by the destructor.
PrivateHome::PrivateHome()
    : dir_(QDir::tempPath() + QStringLiteral("/vantor-home-XXXXXX")), previous_(qgetenv("HOME")) {
    if (dir_.isValid()) qputenv("HOME", dir_.path().toLocal8Bit());
}

PrivateHome::~PrivateHome() { qputenv("HOME", previous_); }

} // namespace vantor::test
