#include "refdata/pipe_density_form.h"

#include "form_test_support.h"

namespace quillfen {
namespace {

using testing::ReadBytes;

class PipeDensityFormTest : public testing::ReferenceFormTest {
 protected:
  PipeDensityFormTest() : ReferenceFormTest(TableKind::Materials) {}
  void SetUp() override {
    WriteBuiltIn(
        "10\tCopper\t8940.00\t558.11\t16.60\r\n"
        "10\tSteel\t7850.00\t489.92\t9.00\r\n"
        "10\tPVC-U\t1400.00\t87.40\t52.00\r\n");
    Load();
  }
  QStringList Fields(QWidget& dialog) {
    return {Text(dialog, "MaterialNameEdit"), Text(dialog, "MaterialKgsM3RightEdit"),
            Text(dialog, "MaterialLbsFt3RightEdit"), Text(dialog, "CoefLinExpansionRightEdit")};
  }

  TPipeVolumePipeDensityForm form{&mainWindow, table};
};

TEST_F(PipeDensityFormTest, FirstShowingSelectsTheSteelRowAndShowsAllFourFields) {
  EXPECT_EQ(form.windowTitle(), "Quillfen - Material database");
  EXPECT_EQ(Text(form, "CoefLinExpansionRightEdit"), "9.0");  // before the first showing
  Open(form, [&] {
    EXPECT_EQ(List(form).ItemIndex(), 2);  // Copper, PVC-U, Steel
    EXPECT_EQ(Fields(form), (QStringList{"Steel", "7850.00", "489.92", "9.00"}));
    ClickRow(form, 0);
    EXPECT_EQ(Fields(form), (QStringList{"Copper", "8940.00", "558.11", "16.60"}));
    Click(form, "RestoreSteelDefaultsBitBtn");
    EXPECT_EQ(List(form).ItemIndex(), 2);
    EXPECT_EQ(Fields(form), (QStringList{"Steel", "7850.00", "489.92", "9.00"}));
  });
}

TEST_F(PipeDensityFormTest, HandsBackNameDensityAndCoefficient) {
  EXPECT_TRUE(Open(form, [&] {
    ClickRow(form, 1);
    Click(form, "UseDataBitBtn");
  }));
  EXPECT_EQ(form.MaterialName(), "PVC-U");
  EXPECT_EQ(form.DensityKgM3Text(), "1400.00");
  EXPECT_EQ(form.ExpansionText(), "52.00");
}

TEST_F(PipeDensityFormTest, AddsNumbersWithTwoDecimals) {
  Open(form, [&] {
    Type(form, "MaterialNameEdit", "Cast steel");
    Type(form, "MaterialKgsM3RightEdit", "8000");
    Type(form, "MaterialLbsFt3RightEdit", "499.4");
    Type(form, "CoefLinExpansionRightEdit", "12");
    Click(form, "SaveNewEntryBitBtn");
    EXPECT_EQ(List(form).ItemIndex(), 0);  // "Cast steel" sorts first
    EXPECT_EQ(Fields(form), (QStringList{"Cast steel", "8000.00", "499.40", "12.00"}));
  });
  EXPECT_EQ(ReadBytes(UserFile()), "11\tCast steel\t8000.00\t499.40\t12.00\r\n");
}

TEST_F(PipeDensityFormTest, TheDensityFieldsRefuseLetters) {
  Open(form, [&] {
    Type(form, "MaterialKgsM3RightEdit", "78a50");
    Type(form, "MaterialLbsFt3RightEdit", "4x9");
  });
  EXPECT_EQ(services.beeps, 2);
  EXPECT_EQ(form.DensityKgM3Text(), "7850");
}

}  // namespace
}  // namespace quillfen
