// Tests of the codes at the end of a piece's reference: every code read and
// written both ways, the banding length with its per-side totals, the codes
// of rotated and split pieces, and the reference shown for a placed piece.
#include "cutting/reference_codes.h"

#include "cutting/plan_lists.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ScriptedDialogs;

// Fixture for tests that work on program-wide settings: the decoders take only a reference string
// and read the banding switch, the bar mode and the side totals from globals, so each test has to
// start from known values.
class ReferenceCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Default parameters come first, because assigning a fresh structure would also wipe the
        // banding switch set on the next line. Tests then turn on only what they need, such as bar
        // mode.
        Parametri = rParametriProgramma{};
        Parametri.GestioneBordatura = true;
        ImpostaModoBarre(false);
        TotaliBordi = {};
    }
    test::ProgramStateGuard guard;
    test::TempHome home; // the error log goes there
    ScriptedDialogs dialogs;
};

TEST_F(ReferenceCodes, CodeAndReferenceWithoutIt)
{
    struct Case {
        QString reference, code, without;
        bool found;
    };
    // Only the code itself is cut out, so a code in the middle leaves the blanks on both its
    // sides: "Anta #LH nota" becomes "Anta  nota" with two. At either end of the text the leftover
    // blank goes too.
    const Case cases[] = {
        {"Anta #LH", "LH", "Anta", true},
        {"Anta", "", "Anta", false},
        {"Anta #LH nota", "LH", "Anta  nota", true},
        {"Anta # LH", "LH", "Anta  LH", true},
        {"Anta #N", "N", "Anta", true},
        {"#Hh Fianco", "Hh", "Fianco", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        bool found = false;
        EXPECT_EQ(CodiceRiferimento(c.reference, &found), c.code);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(RiferimentoSenzaCodice(c.reference), c.without);
    }
}

TEST_F(ReferenceCodes, EdgeBandingDecodedAndEncoded)
{
    // Sides in the order L, H, l, h; the encoder writes them back in that order.
    struct Case {
        QString reference;
        rLatiBordo sides;
        QString encoded;
    };
    // No code means all four sides and N means none, which is why a full set is written back as a
    // bare reference. Letter order is free. A repeated letter stands for the opposite side: in HLH
    // the first H gives H, L gives L, and the second H finds H taken and gives h, so the result is
    // LHh.
    const Case cases[] = {
        {"Anta", {true, true, true, true}, "Anta"},
        {"Anta #N", {}, "Anta #N"},
        {"Anta #n", {}, "Anta #N"},
        {"Anta #Lh", {true, false, false, true}, "Anta #Lh"},
        {"Anta #hL", {true, false, false, true}, "Anta #Lh"},
        {"Anta #HH", {false, true, false, true}, "Anta #Hh"},
        {"Anta #LL", {true, false, true, false}, "Anta #Ll"},
        {"Anta #HLH", {true, true, false, true}, "Anta #LHh"},
        {"Anta #LHL", {true, true, true, false}, "Anta #LHl"},
        {"Anta #LHlh", {true, true, true, true}, "Anta"},
        {"Anta #l extra", {false, false, true, false}, "Anta  extra #l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        EXPECT_EQ(DecodificaBordatura(c.reference), c.sides);
        // The encoder gets a reference that may already hold a code, and must replace it rather
        // than add a second one. The new code goes to the end, so "Anta #l extra" comes back as
        // "Anta  extra #l".
        EXPECT_EQ(CodificaBordatura(c.reference, c.sides), c.encoded);
    }
    EXPECT_EQ(CodificaBordatura("Anta", {true, false, false, true}), "Anta #Lh");
    EXPECT_EQ(CodificaBordatura("Anta", {}), "Anta #N");
}

TEST_F(ReferenceCodes, BadEdgeBandingCodesAreReportedAndReadAsFarAsValid)
{
    struct Case {
        QString reference;
        rLatiBordo sides;
        QString shown;
    };
    // Sides read before the bad letter are kept: LX gives L, and LLL gives L and l before the
    // third L finds no side left. The five-letter code differs, as it yields no side at all
    // although its first four letters are valid.
    const Case cases[] = {
        {"Anta #LX", {true, false, false, false}, "Nella decodifica della bordatura #LX"},
        {"Anta #LLL", {true, false, true, false}, "Nella decodifica della bordatura #LLL"},
        {"Anta #LHlhL", {}, "Nella decodifica della bordatura #LHlhL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        // The expected error has to be registered before the call that shows it; the check after
        // the call then proves that it really appeared.
        dialogs.expectError(c.shown);
        EXPECT_EQ(DecodificaBordatura(c.reference), c.sides);
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

TEST_F(ReferenceCodes, EdgeBandingLength)
{
    // Two pieces 600 x 400: La = 1200 along the first size, Lh = 800.
    struct Case {
        QString reference;
        double length;
        int64_t sides[4]; // accumulated length per side L, H, l, h
        QString error;
    };
    // Each L or l adds 2 x 600 = 1200 and each H or h adds 2 x 400 = 800, so a bare reference
    // gives 4000. An unknown letter is skipped and reading goes on: LXh still counts h, 1200 + 800
    // = 2000. A third L adds nothing, leaving 2400.
    const Case cases[] = {
        {"Anta", 4000, {1200, 800, 1200, 800}, ""},
        {"Anta #LH", 2000, {1200, 800, 0, 0}, ""},
        {"Anta #N", 0, {0, 0, 0, 0}, ""},
        {"Anta #Hh", 1600, {0, 800, 0, 800}, ""},
        {"Anta #LXh", 2000, {1200, 0, 0, 800}, "Nella decodifica della bordatura #LXh"},
        {"Anta #LlL", 2400, {1200, 0, 1200, 0}, "Nella decodifica della bordatura #LlL"},
        {"Anta #LHlhL", 0, {0, 0, 0, 0}, "Nella decodifica della bordatura #LHlhL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        // The totals are global and add up from call to call, so without this reset a row would
        // also see the lengths of the rows before it.
        TotaliBordi = {};
        if (!c.error.isEmpty())
            dialogs.expectError(c.error);
        // The size along L is the last argument: 600 yields the 1200 of side L, and 400 the 800 of
        // side H.
        EXPECT_DOUBLE_EQ(LunghezzaBordatura(c.reference, true, 2, 400, 600), c.length);
        for (int lato = 0; lato < 4; ++lato)
            EXPECT_EQ(TotaliBordi.Lunghezza[lato], c.sides[lato]) << lato;
        EXPECT_TRUE(dialogs.allAnswered());
    }
    TotaliBordi = {};
    // With the flag false the same length is returned, but the piece count stays at zero, so a
    // caller can ask for a length without counting the pieces.
    EXPECT_DOUBLE_EQ(LunghezzaBordatura("Anta", false, 2, 400, 600), 4000);
    EXPECT_EQ(TotaliBordi.PezziTotali, 0);
}

TEST_F(ReferenceCodes, RotatedPieceTurnsItsEdgeLetters)
{
    struct Case {
        QString reference, rotated, error;
    };
    // Letters turn in the cycle L to H, H to l, l to h, h to L. Each is replaced where it stands
    // and not sorted again, so Llh becomes HhL, and text after the code keeps its place. A code
    // with an unknown letter is reported and returned unchanged.
    const Case cases[] = {
        {"Anta #LH", "Anta #Hl", ""},
        {"Anta #Llh x", "Anta #HhL x", ""},
        {"Anta", "Anta", ""},
        {"Anta #N", "Anta #N", ""},
        {"Anta #LX", "Anta #LX", "Nella decodifica della bordatura #Anta #LX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        if (!c.error.isEmpty())
            dialogs.expectError(" #Anta #LX");
        EXPECT_EQ(RuotaCodiceBordatura(c.reference), c.rotated);
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

TEST_F(ReferenceCodes, FortyFiveDegreeEnds)
{
    // These codes count only in bar mode, which the fixture switches off; the end of this test
    // checks that.
    ImpostaModoBarre(true);
    struct Case {
        QString reference;
        rEstremi45 ends;
        int code;
        QString encoded, error;
    };
    // The number is a sum, S for 1 and D for 2, so both ends give 3 in either order or case.
    // Unlike banding codes, a bad one is dropped whole: SDS gives no end, not the S and D read
    // first. No end is written as a bare reference.
    const Case cases[] = {
        {"Traverso", {}, 0, "Traverso", ""},
        {"Traverso #S", {true, false}, 1, "Traverso #S", ""},
        {"Traverso #D", {false, true}, 2, "Traverso #D", ""},
        {"Traverso #sd", {true, true}, 3, "Traverso #SD", ""},
        {"Traverso #DS", {true, true}, 3, "Traverso #SD", ""},
        {"Traverso #SDS", {}, 0, "Traverso", "Nella decodifica dei Tagli #SDS"},
        {"Traverso #N", {}, 0, "Traverso", "Nella decodifica dei Tagli #N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        // Two errors are queued because both the decoder and the numeric code read the reference
        // and report it. The encoder works from the ends it is given and reports nothing.
        if (!c.error.isEmpty())
            dialogs.expectError(c.error).expectError(c.error);
        EXPECT_EQ(DecodificaTaglio45(c.reference), c.ends);
        EXPECT_EQ(CodiceTaglio45(c.reference), c.code);
        EXPECT_EQ(CodificaTaglio45(c.reference, c.ends), c.encoded);
        EXPECT_TRUE(dialogs.allAnswered());
    }
    // Each switch is turned off while the other is on, so each must be enough by itself to turn
    // the code into 0.
    Parametri.GestioneBordatura = false;
    EXPECT_EQ(CodiceTaglio45("Traverso #SD"), 0);
    ImpostaModoBarre(false);
    Parametri.GestioneBordatura = true;
    EXPECT_EQ(CodiceTaglio45("Traverso #SD"), 0);
}

TEST_F(ReferenceCodes, CodesOfASplitPiece)
{
    // A split along the first size takes H off the first part and h off the
    // rest; along the second size l off the first part and L off the rest.
    struct Case {
        QString reference;
        bool alongSize1;
        QString first, rest;
    };
    // A bare reference is treated as all four sides, so losing one leaves three letters. A part
    // whose last side is taken must get N, as with H along the first size, since a bare reference
    // would mean banding everywhere. The new code stays where the old one was, before the "x".
    const Case cases[] = {
        {"Anta", true, "Anta #Llh", "Anta #LHl"},
        {"Anta", false, "Anta #LHh", "Anta #Hlh"},
        {"Anta #N", true, "Anta #N", "Anta #N"},
        {"Anta #LHlh", true, "Anta #Llh", "Anta #LHl"},
        {"Anta #Hh x", true, "Anta #h x", "Anta #H x"},
        {"Anta #Lh", true, "Anta #Lh", "Anta #L"},
        {"Anta #H", true, "Anta #N", "Anta #H"},
        {"Anta #LH", true, "Anta #L", "Anta #LH"},
        {"Anta #Ll", true, "Anta #Ll", "Anta #Ll"},
        {"Anta #LH", false, "Anta #LH", "Anta #H"},
        {"Anta #lh", false, "Anta #h", "Anta #lh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        // Both strings start as copies of the whole piece's reference, and the call rewrites each
        // in place for its own part.
        QString first = c.reference, rest = c.reference;
        AggiornaCodiciBordo(first, rest, c.alongSize1);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(rest, c.rest);
    }
    struct Case45 {
        QString reference, first, rest;
    };
    // S stays with the first part and D with the rest, as the cut between them is straight. A part
    // left with no end loses its code altogether; no N is needed, because here a bare reference
    // already means none.
    const Case45 ends[] = {
        {"Traverso #SD", "Traverso #S", "Traverso #D"},
        {"Traverso #S", "Traverso #S", "Traverso"},
        {"Traverso #D", "Traverso", "Traverso #D"},
        {"Traverso", "Traverso", "Traverso"},
    };
    for (const Case45& c : ends) {
        SCOPED_TRACE(c.reference.toStdString());
        QString first = c.reference, rest = c.reference;
        AggiornaCodiciTaglio45(first, rest);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST_F(ReferenceCodes, PlacedPieces)
{
    // Order row 4: a piece 600 x 400 (kerf 5 included in the description).
    ListaProdIniz descr;
    CreaProdIniz(descr, "Anta #LH", "MDF", {}, {}, 405, 605, 1, 1, 4);
    rNodoPiano straight, turned, square;
    // The description holds 605 x 405. The turned piece has the sizes exchanged and a negative row
    // number, which must still find row 4. The square piece matches the exchanged sizes in one
    // direction only, which is not enough to count as turned.
    straight.idRiga = 4, straight.Larg = 605, straight.Altz = 405;
    turned.idRiga = -4, turned.Larg = 405, turned.Altz = 605;
    square.idRiga = 4, square.Larg = 405, square.Altz = 405;
    EXPECT_FALSE(PezzoRuotato(nullptr, descr));
    EXPECT_FALSE(PezzoRuotato(&straight, descr));
    EXPECT_TRUE(PezzoRuotato(&turned, descr));
    EXPECT_FALSE(PezzoRuotato(&square, descr));
    // Same exchanged sizes as the turned piece, but no description has row 9, so the answer must
    // be false.
    rNodoPiano missing = turned;
    missing.idRiga = 9;
    EXPECT_FALSE(PezzoRuotato(&missing, descr));

    EXPECT_EQ(RiferimentoPezzoPosato(&straight, descr), "Anta #LH");
    EXPECT_EQ(RiferimentoPezzoPosato(&turned, descr), "Anta #Hl");
    // With banding off the letters have no sides to follow, so even a turned piece shows its
    // reference as written.
    Parametri.GestioneBordatura = false;
    EXPECT_EQ(RiferimentoPezzoPosato(&turned, descr), "Anta #LH");

    // The same two strings pass through all three calls, so a wrong exchange in an early call
    // would carry on into the later checks. They swap only when the setting is on and the piece is
    // turned.
    QString a = "600", b = "400";
    ScambiaTestiSeRuotato(&turned, descr, a, b);
    EXPECT_EQ(a, "600"); // the setting is off
    Parametri.MisureOriginaliRuotati = true;
    ScambiaTestiSeRuotato(&straight, descr, a, b);
    EXPECT_EQ(a, "600");
    ScambiaTestiSeRuotato(&turned, descr, a, b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(QString("400"), QString("600")));
}

} // namespace
} // namespace bralvo
