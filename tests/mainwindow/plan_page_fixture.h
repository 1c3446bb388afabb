// The main window started in a temporary program folder, large enough for the
// Tagli page to show its plan, with the dialogs scripted by the test; closed
// at the end with the plan picture and the program's zoom put back, so the
// next test draws from a clean start.
#pragma once

#include "program_start.h"
#include "scripted_dialogs.h"

#include "mainwindow/plan_navigation.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"

#include "reports/plan_primitives.h"
#include "reports/ui/plan_view_widget.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace bralvo::test {

class PlanPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        f = ProgramStart::Avvia();
        f->resize(1000, 760);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ProgramStart::Chiudi(*f);
        f.reset();
        BitmapPiano = QImage();
        AzzeraZoom(Zoom);
    }

    // The picture of the Tagli page.
    const QImage& Disegno() const { return f->VistaPiano->ScrollBox_Tg->Immagine(); }

    ProgramStart p;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> f;
};

} // namespace bralvo::test
