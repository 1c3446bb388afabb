// A label that reads as a link and runs the program's own action when
// clicked; the label never opens anything itself.
#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace bralvo {

QLabel* EtichettaCollegamento(const QString& testo, QWidget* genitore, const std::function<void()>& azione);

} // namespace bralvo
