// Registering converters, the fall-back for enumerations, and how errors
// leave the registry.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverters.h"
#include "core/config/ConfigEnums.h"

namespace TOLVE {
namespace {

using R = CellConverterRegistry;

// A type the default converters do not cover. The value shows which converter, if any, produced an
// object.
struct Opaque {
  int value = 0;
};

// The registry is shared static state, and these tests replace, add and clear converters in it, so
// the defaults are registered again on both sides of each test.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override { R::RegisterDefaults(); }
  void TearDown() override { R::RegisterDefaults(); }
};

class ThrowingConverter final : public CellConverter<Opaque> {
 public:
  // The text picks the error: one the registry passes on as it is, a standard exception it has to
  // wrap, or a thrown int that has no message at all.
  Opaque Convert(std::string_view text) const override {
    if (text == "format") throw FormatError("own format error");
    if (text == "range") throw std::out_of_range("index 3 of 2");
    throw 42;  // not even an exception type
  }
};

TEST_F(Registry, DefaultsHoldOneConverterPerType) {
  const std::size_t defaults = R::Count();
  // 37 forms, of which the three array forms are the list forms here.
  EXPECT_EQ(defaults, 34u);
  // Registering the defaults again replaces entries by type, so the count stays at 34 instead of
  // doubling.
  R::RegisterDefaults();
  EXPECT_EQ(R::Count(), defaults);
  EXPECT_NE(R::Find(typeid(Number)), nullptr);
  EXPECT_EQ(R::Find(typeid(Opaque)), nullptr);
}

TEST_F(Registry, AnEnumerationFallBackIsRegisteredOnce) {
  const std::size_t defaults = R::Count();
  // The result is ignored on purpose: no default exists for this type, which the unchanged count
  // confirms. The first conversion then adds an entry, and the second one reuses it.
  R::Unregister<MissionType>();
  EXPECT_EQ(R::Count(), defaults);
  EXPECT_EQ(R::ConvertTo<MissionType>("shenqi"), MissionType::shenqi);
  EXPECT_EQ(R::Count(), defaults + 1);
  EXPECT_EQ(R::ConvertTo<MissionType>("daolv"), MissionType::daolv);
  EXPECT_EQ(R::Count(), defaults + 1);
  EXPECT_NE(R::Find(typeid(MissionType)), nullptr);
}

TEST_F(Registry, RegisteringReplacesTheConverterOfTheSameType) {
  const std::size_t defaults = R::Count();
  // The replacement returns the length of the text, so "abcd" giving 4 proves that the new parser
  // ran; the standard one would throw.
  EXPECT_TRUE(R::RegisterParser<std::int32_t>([](std::string_view t) { return static_cast<std::int32_t>(t.size()); }));
  EXPECT_EQ(R::Count(), defaults);
  EXPECT_EQ(R::ConvertTo<std::int32_t>("abcd"), 4);
  // A null converter is refused with false, whereas a null parse function throws
  // std::invalid_argument.
  EXPECT_FALSE(R::Register(nullptr));
  // The untyped form returns std::any, which has to hold the type named by the second argument.
  EXPECT_TRUE(R::RegisterParserFor([](std::string_view) { return std::any(Opaque{7}); }, typeid(Opaque)));
  EXPECT_EQ(R::ConvertTo<Opaque>("x").value, 7);
  EXPECT_EQ(R::Count(), defaults + 1);
  EXPECT_TRUE(R::Unregister<Opaque>());
  EXPECT_FALSE(R::Unregister<Opaque>());
  R::Clear();
  EXPECT_EQ(R::Count(), 0u);
  // Only enumerations have a fall-back, so an emptied registry cannot convert even an int32.
  EXPECT_THROW(R::ConvertTo<std::int32_t>("1"), NotSupportedError);
}

TEST_F(Registry, ParseConvertersNeedAFunction) {
  EXPECT_THROW(R::RegisterParser<std::int32_t>(nullptr), std::invalid_argument);
  EXPECT_THROW(R::RegisterParserFor(nullptr, typeid(Opaque)), std::invalid_argument);
}

TEST_F(Registry, ATypeWithNoConversionIsNotSupported) {
  try {
    R::Convert(typeid(Opaque), "x");
    FAIL();
  } catch (const NotSupportedError& e) {
    // Searching for part of the message allows for type names that the compiler decorates.
    EXPECT_NE(std::string(e.what()).find("Opaque"), std::string::npos) << e.what();
  }
}

TEST_F(Registry, OtherErrorsBecomeFormatErrorsWithTheirCause) {
  R::Register<ThrowingConverter>();
  try {
    R::ConvertTo<Opaque>("format");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "own format error");
    // The pointer cast gives null when no cause is attached: a converter's own FormatError leaves
    // the registry without a wrapper.
    EXPECT_EQ(dynamic_cast<const std::nested_exception*>(&e), nullptr);
  }
  try {
    R::ConvertTo<Opaque>("range");
    FAIL();
  } catch (const FormatError& e) {
    // The wrapper takes over the message of its cause, and the cause itself stays reachable
    // through rethrow_nested.
    EXPECT_STREQ(e.what(), "index 3 of 2");
    EXPECT_THROW(dynamic_cast<const std::nested_exception&>(e).rethrow_nested(), std::out_of_range);
  }
  EXPECT_THROW(R::ConvertTo<Opaque>("other"), FormatError);
}

TEST_F(Registry, TryConvertTurnsAnyErrorIntoFalse) {
  const CurrencyCellConverter currency;
  // A non-default start value makes the reset visible: after a failed conversion "kept" is gone,
  // as is the 9 in the Opaque below.
  Currency value("kept", 5);
  EXPECT_FALSE(currency.TryConvert("(x)", value));
  EXPECT_EQ(value.currency, "");
  EXPECT_TRUE(currency.TryConvert("(x:3)", value));
  EXPECT_EQ(value.count.rawValue, 3);
  const ThrowingConverter throwing;
  Opaque o{9};
  EXPECT_FALSE(throwing.TryConvert("other", o));
  EXPECT_EQ(o.value, 0);
}

}  // namespace
}  // namespace TOLVE
