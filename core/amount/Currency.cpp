#include "core/amount/Currency.h"

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"

namespace TOLVE {

std::string Currency::GetDisplayName() const {
  std::string name(Texts::kBlank);
  for (const Ids::CurrencyName& known : Ids::kCurrencies) {
    if (known.id == currency) name = known.displayName;
  }
  const std::string_view suffix = Ids::kArtifactMaterialSuffix;
  if (currency.size() >= suffix.size() && std::string_view(currency).substr(currency.size() - suffix.size()) == suffix) {
    // An artifact's own material: named after the artifact. Without a loaded
    // artifact of that id there is nothing to name it by.
    const std::string_view artifactId = std::string_view(currency).substr(0, currency.size() - suffix.size());
    name = Texts::kBlank;
    for (const ShenQiData& artifact : GlobalConfig::ShenQiConfig) {
      if (artifact.id == artifactId) {
        name = artifact.name + std::string(Ids::kArtifactMaterialNameSuffix);
        break;
      }
    }
  }
  return name;
}

}  // namespace TOLVE
