// Replays a corpus: every file of the folders given on the command line,
// in name order, is fed to the driver's entry point, as libFuzzer would feed
// it. Built with the ordinary compiler for every test run, so a fault once
// found by a fuzzer stays fixed; with BRALVO_FUZZ the same replay runs under
// the sanitizers. Each input's time is printed; a reader that hangs is
// stopped by the test's own time-out, since a wall-clock limit per input
// fails on a busy machine without any fault in the reader.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    int letti = 0;
    // An empty input first, untimed: the program folder, and for some
    // drivers the main window, are made once per process.
    LLVMFuzzerTestOneInput(nullptr, 0);
    for (int a = 1; a < argc; ++a) {
        const QDir cartella(QString::fromLocal8Bit(argv[a]));
        if (!cartella.exists()) {
            std::fprintf(stderr, "no corpus folder %s\n", argv[a]);
            return 2;
        }
        for (const QString& nome : cartella.entryList(QDir::Files, QDir::Name)) {
            QFile f(cartella.filePath(nome));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
                return 2;
            }
            const QByteArray dati = f.readAll();
            QElapsedTimer orologio;
            orologio.start();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dati.constData()), size_t(dati.size()));
            const qint64 ms = orologio.elapsed();
            std::printf("%s: %lld ms\n", qPrintable(nome), static_cast<long long>(ms));
            ++letti;
        }
    }
    std::printf("%d inputs replayed\n", letti);
    // The drivers keep their application object and main window in function
    // statics, as a fuzzing process does; tearing those down in exit handlers
    // runs Qt's clean-up after objects it relies on are gone. The replay has
    // nothing left to write, so it ends without static destructors.
    std::fflush(nullptr);
    std::_Exit(0);
}
