#include "words/TestButton.h"

#include "platform/di/Injected.h"
#include "words/MultiWordModal.h"
#include "words/SingleWordModal.h"

namespace Brisola::Dictionary {

void TestButton::OnClick() {
  // The factories make every page at the scene's top level already.
  if (state) {
    if (MultiPages* pages = multiPages.Get())
      pages->Create({"MAP", "MAD", "CAP", "RAP"})->Initialize();
  } else if (SinglePage* page = singlePage.Get()) {
    page->Create("MAP")->Initialize();
  }
}

}  // namespace Brisola::Dictionary

template class platform::di::Injected<Brisola::Dictionary::TestButton>;
