#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"

namespace Brisola::Dictionary {

class MultiWordModal;
class SingleWordModal;

// A developer control that opens sample pages: with `state` the pages of MAP, MAD, CAP and RAP,
// otherwise the page of MAP.
class TestButton : public platform::Component, public platform::di::Injected<TestButton> {
 public:
  using MultiPages = platform::di::Factory<MultiWordModal*(std::vector<std::string>)>;
  using SinglePage = platform::di::Factory<SingleWordModal*(std::string)>;

  bool state = false;

  using Inject = platform::di::Args<platform::di::Lazy<MultiPages>, platform::di::Lazy<SinglePage>>;
  void Construct(platform::di::Lazy<MultiPages> multi, platform::di::Lazy<SinglePage> single) {
    multiPages = multi;
    singlePage = single;
  }
  void OnClick();

 private:
  platform::di::Lazy<MultiPages> multiPages;
  platform::di::Lazy<SinglePage> singlePage;
};

}  // namespace Brisola::Dictionary

extern template class platform::di::Injected<Brisola::Dictionary::TestButton>;
