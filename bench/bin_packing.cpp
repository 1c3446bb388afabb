// Two-dimensional bin packing with the real engine: every instance of the
// given files becomes one stock row (the bin, as many as there are items)
// and one order row per item in the two input grids, and the run control
// optimises it the way the product does, from the availability check on,
// with iteration loops that rebuild their lists from the grids every round.
// Every plan is validated by the plan checker; a violation makes the program
// exit with status 1.
//
//   bin_packing [--kind N] [--seed S] [--trials T] [--seconds X] [--fixed] [--merge] [--rows R]
//               [--limit L] [--digest] files...
//
// --merge enters items of the same height and width as one order row with
// their count as quantity, the way a user types an order, instead of one row
// per item. --rows R gives both grids at least R rows (blank below the data),
// as the tables of the program have: every iteration reads its lists from
// grids of that size. --limit L takes the first L instances of each file.
// --digest saves the solutions file of every instance (elapsed time set to 0,
// so that two runs of the same plans give the same bytes) and adds its 64-bit
// FNV-1a digest as a last column: two builds that give the same digests made
// the same plans, byte for byte (bench/compare_reference.sh).
//
// Input: blocks of class, number of items, relative and absolute instance
// number, bin height and width, then one "height width" line per item.
// Output: one line per instance, "class n instance bins area-lower-bound
// seconds trials" (and the digest with --digest), then "total bins B lower bound L instances N seconds S".
#include "cutting/check/plan_checker.h"
#include "cutting/iteration_loop.h"
#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "cutting/solutions_file.h"
#include "cutting/standard_placement.h"

#include "foundation/dialog_service.h"
#include "foundation/folders.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace bralvo;

namespace {

struct Item {
    int64_t h = 0, w = 0;
};

struct Instance {
    int64_t cls = 0, relative = 0, absolute = 0, binH = 0, binW = 0;
    std::vector<Item> items;
};

struct Options {
    int64_t kind = 4;
    uint64_t seed = 1;
    double trials = -1; // the parameter's own default
    double seconds = -1;
    bool fixed = false;
    bool merge = false;
    int rows = 0; // smallest row count of the two grids
    int64_t limit = -1; // instances per file, -1 all
    bool digest = false;
    std::vector<std::string> files;
};

// Reads the numbers of a file, whatever the words between them.
std::vector<Instance> ReadInstances(const std::string& file, bool& ok)
{
    std::ifstream in(file);
    ok = bool(in);
    std::vector<int64_t> numbers;
    std::string line;
    while (std::getline(in, line)) {
        // Each line holds one or two numbers before its words.
        size_t i = 0;
        for (int taken = 0; taken < 2; ++taken) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                ++i;
            if (i >= line.size() || !(isdigit(static_cast<unsigned char>(line[i]))))
                break;
            size_t end = i;
            while (end < line.size() && isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            numbers.push_back(std::stoll(line.substr(i, end - i)));
            i = end;
        }
    }
    std::vector<Instance> out;
    size_t p = 0;
    while (p + 6 <= numbers.size()) {
        Instance inst;
        inst.cls = numbers[p];
        const int64_t n = numbers[p + 1];
        inst.relative = numbers[p + 2];
        inst.absolute = numbers[p + 3];
        inst.binH = numbers[p + 4];
        inst.binW = numbers[p + 5];
        p += 6;
        if (n < 0 || p + size_t(2 * n) > numbers.size()) {
            ok = false;
            break;
        }
        for (int64_t i = 0; i < n; ++i, p += 2)
            inst.items.push_back({numbers[p], numbers[p + 1]});
        out.push_back(std::move(inst));
    }
    return out;
}

// Questions answered yes (go on), errors written to the error stream.
class BenchDialogs final : public DialogService {
public:
    int question(const QString&, const QString& text, bool, bool) override
    {
        std::cerr << "question: " << text.toStdString() << '\n';
        return 1;
    }
    void notice(const QString&, const QString& text) override { std::cerr << "notice: " << text.toStdString() << '\n'; }
    void messageBox(const QString& text) override { std::cerr << "message: " << text.toStdString() << '\n'; }
    bool confirm(const QString&) override { return true; }
    void errorBox(const QString& text) override
    {
        ++errors;
        std::cerr << text.toStdString() << '\n';
    }
    void beep() override {}
    int errors = 0;
};

// The two grids of one instance and the environment that hands them to the run.
class BenchEnvironment final : public AmbienteOttimizzazione {
public:
    BenchEnvironment(const Instance& inst, bool fixed, bool merge, int minRows)
        : m_pannelli(ColonneGriglie.NumColPan, std::max(3, minRows), QStringLiteral("StringGrid_pan"))
        , m_commessa(ColonneGriglie.NumColOrd, std::max(int(inst.items.size()) + 2, minRows),
                     QStringLiteral("StringGrid_ord"))
    {
        const rColonneGriglie& c = ColonneGriglie;
        m_pannelli.TipoGriglia = StringGrid::TipoPannelli;
        m_commessa.TipoGriglia = StringGrid::TipoCommessa;
        m_pannelli.setCell(0, 1, QStringLiteral("1"));
        m_pannelli.setCell(1, 1, QStringLiteral("Bin"));
        m_pannelli.setCell(2, 1, QStringLiteral("BIN"));
        m_pannelli.setCell(3, 1, QString::number(inst.items.size()));
        m_pannelli.setCell(4, 1, QString::number(inst.binW));
        m_pannelli.setCell(c.ColPanMisura2, 1, QString::number(inst.binH));
        // The order rows: one per item, or one per size with its count.
        std::vector<std::pair<Item, int64_t>> rows;
        for (const Item& it : inst.items) {
            auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto& r) { return r.first.h == it.h && r.first.w == it.w; });
            if (merge && same != rows.end())
                ++same->second;
            else
                rows.push_back({it, 1});
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = int(i) + 1;
            m_commessa.setCell(0, r, QString::number(r));
            m_commessa.setCell(1, r, QStringLiteral("I%1").arg(r));
            m_commessa.setCell(2, r, QStringLiteral("BIN"));
            m_commessa.setCell(3, r, QString::number(rows[i].second));
            m_commessa.setCell(4, r, QString::number(rows[i].first.w));
            m_commessa.setCell(c.ColOrdMisura2, r, QString::number(rows[i].first.h));
            m_commessa.setCell(c.ColOrdRot, r, fixed ? QStringLiteral("N") : QStringLiteral("S"));
        }
        m_tabelle.Pannelli = &m_pannelli;
        m_tabelle.Commessa = &m_commessa;
    }
    rTabelleInput& Tabelle() override { return m_tabelle; }

private:
    StringGrid m_pannelli, m_commessa;
    rTabelleInput m_tabelle;
};

void SetParameters(const Options& o)
{
    ParametriPredefiniti();
    Parametri.Spessore = 0;
    Parametri.MargineDxPannelli = Parametri.MargineSxPannelli = 0;
    Parametri.MargineSopraPannelli = Parametri.MargineSottoPannelli = 0;
    Parametri.RestoMinLarghezza = Parametri.RestoMinAltezza = 0;
    Parametri.RestoMinArea = Parametri.RestoMinLato = 0;
    Parametri.ParametriSemplici = false;
    Parametri.CoperturaOttimale = 100;
    Parametri.FissareMassimoProve = true;
    if (o.trials > 0)
        Parametri.NumeroMassimoProve = o.trials;
    Parametri.TempoMassimo = o.seconds > 0 ? o.seconds / 60 : 2147483647.0;
    DirLavoro.StoricoAutomatico = false;
    DirLavoro.PdfAutomatico = false;
    DirLavoro.ParametriMateriale = false;
    Ultimo.EsportaAutomatico = false;
    Ultimo.GestioneRimanenze = 0;
    CopiaMinimiResti();
}

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (a == "--kind") {
            if (!(v = value("--kind")))
                return false;
            o.kind = std::atoll(v);
            if (o.kind < 0 || o.kind > 4) {
                std::cerr << "--kind takes 0 to 4\n";
                return false;
            }
        } else if (a == "--seed") {
            if (!(v = value("--seed")))
                return false;
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--trials") {
            if (!(v = value("--trials")))
                return false;
            o.trials = std::atof(v);
        } else if (a == "--seconds") {
            if (!(v = value("--seconds")))
                return false;
            o.seconds = std::atof(v);
        } else if (a == "--fixed") {
            o.fixed = true;
        } else if (a == "--merge") {
            o.merge = true;
        } else if (a == "--rows") {
            if (!(v = value("--rows")))
                return false;
            o.rows = std::atoi(v);
        } else if (a == "--limit") {
            if (!(v = value("--limit")))
                return false;
            o.limit = std::atoll(v);
        } else if (a == "--digest") {
            o.digest = true;
        } else if (a.rfind("--", 0) == 0) {
            std::cerr << "unknown option " << a << '\n';
            return false;
        } else {
            o.files.push_back(a);
        }
    }
    if (o.files.empty()) {
        std::cerr << "usage: bin_packing [--kind N] [--seed S] [--trials T] [--seconds X] [--fixed] [--merge] [--rows R]"
                     " [--limit L] [--digest] files...\n";
        return false;
    }
    return true;
}

// 64-bit FNV-1a of the solutions file of the plans in the lists, written with
// the elapsed time at 0 (the only value of the file that depends on the
// machine); 0 when the file cannot be written or read back.
uint64_t DigestSoluzioni(const QString& folder)
{
    TempoTrascorso = 0;
    const qsizetype copertura = TestoStatistiche.indexOf(QStringLiteral("   Cop."));
    if (copertura >= 0)
        TestoStatistiche = TestoStatistiche.mid(copertura);
    const QString file = folder + QStringLiteral("/digest.pdt");
    if (!SalvataggioSoluzioni(file))
        return 0;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = in.readAll();
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= uint64_t(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, o))
        return 2;

    // A temporary program folder holds the run's temporary solutions files.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::cerr << "no temporary folder\n";
        return 2;
    }
    for (const char* d : {"Dati/Sys", "Dati/Archivi", "Altri/Tmp"})
        QDir(home.path()).mkpath(QString::fromLatin1(d));
    qputenv("BRALVO_HOME", home.path().toLocal8Bit());
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    PrefissoTemporanei = QStringLiteral("Slz_bench");
    ImpostaModoBarre(false);
    ImpostaPrecisione(0);
    ImpostaColonneGriglie();
    BenchDialogs dialogs;
    setDialogService(&dialogs);

    int64_t totalBins = 0, totalBound = 0, instances = 0, totalTrials = 0;
    double totalSeconds = 0;
    int faults = 0;
    for (const std::string& file : o.files) {
        bool ok = true;
        const std::vector<Instance> list = ReadInstances(file, ok);
        if (!ok) {
            std::cerr << file << ": cannot read\n";
            ++faults;
        }
        int64_t taken = 0;
        for (const Instance& inst : list) {
            if (o.limit >= 0 && taken++ >= o.limit)
                break;
            SetParameters(o);
            SemeOttimizzazione = o.seed;
            StopOttimizzazione = false;
            BenchEnvironment env(inst, o.fixed, o.merge, o.rows);
            const auto begin = std::chrono::steady_clock::now();
            AvviaOttimizzazione(env, o.kind, false);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            const int64_t trials = ProveRun();

            PlanCheckRules rules;
            rules.kerf = 0;
            for (const rProdIniz& d : ListePiano.ListaDescrPezzi) {
                rules.effectiveQuantities[d.idP] = d.nPez4t;
                if (!o.fixed)
                    rules.rotatableRows.insert(d.idP);
            }
            const std::vector<PlanFault> found = VerificaPiano(rules);
            for (const PlanFault& f : found)
                std::cerr << "class " << inst.cls << " instance " << inst.absolute << ": " << f << '\n';
            const int64_t left = ContaQuantita(ListePiano.ListaDaProdurre);
            if (left > 0)
                std::cerr << "class " << inst.cls << " instance " << inst.absolute << ": " << left
                          << " items not packed\n";
            int64_t ordered = 0;
            for (const rProdIniz& d : ListePiano.ListaDescrPezzi)
                ordered += d.nPez4t;
            if (!found.empty() || left > 0 || ordered != int64_t(inst.items.size()))
                ++faults;

            int64_t area = 0;
            for (const Item& it : inst.items)
                area += it.h * it.w;
            const int64_t binArea = inst.binH * inst.binW;
            const int64_t bound = binArea > 0 ? (area + binArea - 1) / binArea : 0;
            const int64_t bins = ListePiano.ListaUtilizzati.Conta();
            std::printf("%lld %zu %lld %lld %lld %.3f %lld", (long long)inst.cls, inst.items.size(),
                        (long long)inst.absolute, (long long)bins, (long long)bound, seconds, (long long)trials);
            if (o.digest)
                std::printf(" %016llx", (unsigned long long)DigestSoluzioni(home.path()));
            std::printf("\n");
            std::fflush(stdout);
            totalBins += bins;
            totalBound += bound;
            totalSeconds += seconds;
            totalTrials += trials;
            ++instances;
        }
    }
    std::printf("total bins %lld lower bound %lld instances %lld seconds %.3f\n", (long long)totalBins,
                (long long)totalBound, (long long)instances, totalSeconds);
    // Trials per second go to the error stream, so the output keeps its two
    // line shapes; a run too short to time counts as one millisecond.
    std::cerr << "trials " << totalTrials << " trials per second "
              << (long long)(double(totalTrials) / std::max(totalSeconds, 0.001)) << '\n';
    setDialogService(nullptr);
    return faults > 0 ? 1 : 0;
}
