/*
 * Fills one tile's container with the parts of its template and its creation values. Construct
 * must run before InstallBindings, which copies the arguments as they are at that moment.
 */
#include "board/SymbolPlaceInstaller.h"

#include <memory>
#include <stdexcept>

#include "board/Symbol.h"
#include "board/SymbolPlace.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"

namespace board {

void SymbolPlaceInstaller::Construct(platform::SpritePtr sprite, int count, std::int16_t index) {
  arguments = {std::move(sprite), count, index};
}

void SymbolPlaceInstaller::InstallBindings(platform::di::Container& c) {
  if (!symbol || !symbolPlace || !image)
    throw std::logic_error(
        "tile template: SymbolPlaceInstaller needs its symbol, symbolPlace and image set");
  c.BindInstance(*symbol);
  c.BindInstance(*symbolPlace);
  c.BindInstance(*image).WithId("BaseImage");
  // The only optional part: SymbolPlace takes it as a pointer, the picture by reference.
  if (disablePanel) c.BindInstance(*disablePanel).WithId("DisableImage");
  c.BindInstance(std::make_shared<SymbolPlace::Arguments>(arguments));
}

}  // namespace board
