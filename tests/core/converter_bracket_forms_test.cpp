// Vector, rectangle and colour cells.

#include <gtest/gtest.h>

#include <string>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellValueTypes.h"

namespace TOLVE {
namespace {

using R = CellConverterRegistry;

// Blanks are accepted inside the brackets around each component, and the components may use
// exponents or start with the decimal point.
TEST(BracketCell, VectorsAndRectangles) {
  EXPECT_EQ(R::ConvertTo<Vector2>("(1,2)"), (Vector2{1.f, 2.f}));
  EXPECT_EQ(R::ConvertTo<Vector3>("( -1.5 , 2e1 , .25 )"), (Vector3{-1.5f, 20.f, 0.25f}));
  EXPECT_EQ(R::ConvertTo<Vector4>("(1,2,3,4)"), (Vector4{1.f, 2.f, 3.f, 4.f}));
  EXPECT_EQ(R::ConvertTo<Rect>("(0,0.5,100,200)"), (Rect{0.f, 0.5f, 100.f, 200.f}));
  struct Bad {
    const char* text;
    const char* message;
  };
  // The whole cell has to match: one blank after the closing bracket already fails. The message
  // repeats the cell unchanged, so that blank stays visible in it.
  const Bad bad[] = {
      {"1,2", "not a 2-component vector (x, y): 1,2"},
      {"(1,2,3)", "not a 2-component vector (x, y): (1,2,3)"},
      {"(1,a)", "not a 2-component vector (x, y): (1,a)"},
      {"(1,2) ", "not a 2-component vector (x, y): (1,2) "},
      {"", "not a 2-component vector (x, y): "},
  };
  for (const Bad& b : bad) {
    try {
      R::ConvertTo<Vector2>(b.text);
      ADD_FAILURE() << b.text;
    } catch (const FormatError& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
  EXPECT_THROW(R::ConvertTo<Vector3>("(1,2)"), FormatError);
  EXPECT_THROW(R::ConvertTo<Vector4>("(1,2,3)"), FormatError);
  EXPECT_THROW(R::ConvertTo<Rect>("(1,2,3,4,5)"), FormatError);
  // A valid first line does not save a cell with a second one.
  EXPECT_THROW(R::ConvertTo<Vector3>("(1,2,3)\n(4,5,6)"), FormatError);
}

TEST(BracketCell, FloatColours) {
  // Each pair of hex digits is divided by 255: 80 is 128, so green is 128/255, slightly above one
  // half.
  EXPECT_EQ(R::ConvertTo<Color>("#FF8000"), (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
  // Only the first six digits are read: alpha stays 1.
  EXPECT_EQ(R::ConvertTo<Color>("#ff800000"), (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
  EXPECT_EQ(R::ConvertTo<Color>("(0.1,0.2,0.3,0.4)"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(R::ConvertTo<Color>("(0.1,0.2,0.3)"), (Color{0.1f, 0.2f, 0.3f, 1.f}));
  for (const char* bad : {"FF8000", "#FF80", "#GG8000", "(1,2)", "red", ""})
    EXPECT_THROW(R::ConvertTo<Color>(bad), FormatError) << bad;
}

TEST(BracketCell, ByteColoursTakeIntegersAsZeroToOneChannels) {
  // A channel is on or off: 1 and 255 both give 255, while 0 and -3 give 0. An omitted alpha is
  // 255, but a written 0 is kept.
  EXPECT_EQ(R::ConvertTo<Color32>("(1,0,1)"), (Color32{255, 0, 255, 255}));
  EXPECT_EQ(R::ConvertTo<Color32>("(255,0,-3,0)"), (Color32{255, 0, 0, 0}));
  // Fractions are refused here although Color takes them, and so is the hex form.
  for (const char* bad : {"(0.5,0,0)", "(1,2)", "#FFFFFF", ""})
    EXPECT_THROW(R::ConvertTo<Color32>(bad), FormatError) << bad;
}

}  // namespace
}  // namespace TOLVE
