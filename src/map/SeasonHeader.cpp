/*
 * Names a season's title, moves it into the shared holder and keeps it placed against the edges of
 * its block. Initialize does the move and the first placement, and LateUpdate repeats the
 * placement through Refresh.
 */
#include "map/SeasonHeader.h"

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace map {

std::string SeasonHeader::TitleFor(int seasonNumber) {
  return events::Texts::Fill(events::Texts::Key::SeasonTitle,
                             {shell::Persian::Number(seasonNumber)});
}

platform::GameObject* SeasonHeader::Moved() const {
  if (titleNode) return titleNode;
  return seasonTitle ? &seasonTitle->gameObject() : nullptr;
}

void SeasonHeader::Initialize(int seasonNumber, platform::GameObject& holder) {
  headerHolder = &holder;
  if (!seasonTitle) return;
  Moved()->SetParent(&holder, false);
  seasonTitle->SetText(TitleFor(seasonNumber));
  Refresh();
}

void SeasonHeader::Refresh() {
  // LateUpdate may come before Initialize has set the holder; until then nothing is placed.
  if (!seasonTitle || !headerHolder || !startTransform || !endTransform) return;
  platform::RectTransform* title = Moved()->rectTransform();
  if (!title) return;
  const platform::Transform& holder = headerHolder->transform();
  const float start = holder.InverseTransformPoint(startTransform->transform().Position().xy()).y;
  const float end = holder.InverseTransformPoint(endTransform->transform().Position().xy()).y;
  // Both edges are measured from the holder's line. Edges at 300 and -500 span it and give 0,
  // edges at -120 and -900 give -120, and edges at 800 and 60 give 60.
  float y = 0;
  if (start < 0)
    y = start;
  else if (end > 0)
    y = end;
  title->SetAnchoredPosition({title->anchoredPosition().x, y});
}

void SeasonHeader::OnDestroy() {
  // The title lives in the shared holder, outside the block that goes.
  platform::GameObject* moved = Moved();
  // A title that never reached the holder is left alone here.
  if (moved && headerHolder && moved->parent() == headerHolder) moved->Destroy();
}

}  // namespace map
