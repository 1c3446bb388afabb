// The main window's commands, installed in the command table by id.
#pragma once

namespace bralvo {

class TForm1;

// Fills ComandiFinestra() with the window's commands (once per run).
void InstallaComandiFinestra();

// The commands that take more than one call.
void NuovaTabellaComando(TForm1& f, bool commessa);
void ImportaTabella(TForm1& f, bool commessa, bool aggiungi);
void OrdinaTabella(TForm1& f, bool commessa, bool crescente);
void StampaTabellaDati(TForm1& f, bool commessa);

} // namespace bralvo
