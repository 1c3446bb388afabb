// What every fuzz driver shares: the temporary program folder of the
// process, the program state put back after every input, the splitting of
// one input into several files, and the main window for the drivers that
// show what they read the way the program does.
//
// Each driver is one file defining the libFuzzer entry point
// LLVMFuzzerTestOneInput. With BRALVO_FUZZ it links the libFuzzer main;
// always, it also links replay_main.cpp, which feeds it every file of
// tests/fuzz/corpus/<driver>/ so that each fault once found stays fixed.
#pragma once

#include "program_state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace bralvo {
class TForm1;
}

namespace bralvo::fuzz {

// Separates the files of an input that stands for several files (the group
// separator, a byte no stored text of the program holds).
constexpr char SeparatoreFile = '\x1D';

// The input as bytes.
QByteArray Bytes(const uint8_t* data, size_t size);
// The input split at SeparatoreFile into at most `parti` pieces; the last
// piece keeps any further separators.
QList<QByteArray> Parti(const uint8_t* data, size_t size, int parti);

// The temporary program folder of this process ("Dati/Sys", "Altri/Tmp" and
// the archive folders; BRALVO_HOME names it), made on first use and removed
// at exit. Paths relative to it.
QString Percorso(const QString& relativo);
// Writes the bytes as a file of the program folder, replacing it.
void Scrivi(const QString& relativo, const QByteArray& bytes);
// Removes a file of the program folder, if it is there.
void Rimuovi(const QString& relativo);
// The bytes of a file of the program folder; empty when it is not there.
QByteArray Leggi(const QString& relativo);

// The round trip of a reader that has a writer: the first save (of what was
// read from the input) and the second (of what was read back from the first)
// must be the same bytes, or stored files drift with every save. Stops the
// process, as a fault does, naming `cosa` and the first byte that differs.
void StessoSalvataggio(const QByteArray& primo, const QByteArray& secondo, const char* cosa);

// The application object of the process on the offscreen platform, for the
// drivers that need fonts or widgets but not the main window.
void Applicazione();

// One input: the folder exists, the settings are those of a fresh start,
// and whatever the input changed in the program's state is put back when it
// ends.
class Ingresso {
public:
    Ingresso();
    ~Ingresso();

private:
    test::ProgramStateGuard m_stato;
};

// The main window of the process, created once on the offscreen platform
// after an ordinary start in the program folder (nothing asked), with no
// plan and nothing modified.
TForm1& Finestra();

} // namespace bralvo::fuzz
