#include "words/TestButton.h"

#include "platform/di/Container.h"
#include "words/MultiWordModal.h"
#include "words/SingleWordModal.h"

namespace Brisola::Dictionary {

void TestButton::OnClick() {
  if (!scope) return;
  // The factories make every page at the scene's top level already.
  if (state) {
    if (auto* pages = scope->TryResolve<MultiWordModal::Factory>())
      pages->Create({"MAP", "MAD", "CAP", "RAP"})->Initialize();
  } else if (auto* page = scope->TryResolve<SingleWordModal::Factory>()) {
    page->Create("MAP")->Initialize();
  }
}

}  // namespace Brisola::Dictionary
