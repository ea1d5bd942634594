/*
 * Makes the exit question from a template, plays its opening when it starts, and either closes it
 * or quits the application. Everything that can be missing, such as the animation parts or the
 * application, is checked before use.
 */
#include "settings/ExitAppPanel.h"

#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"

namespace ExitApp {

void ExitAppPanel::BindFactory(platform::di::Container& container,
                               platform::Template panelTemplate) {
  container.ExpectComponent<ExitAppPanel>();
  container.BindFactory<ExitAppPanel*(platform::GameObject&)>(
      [panelTemplate = std::move(panelTemplate)](platform::di::Container& c,
                                                 platform::GameObject& parent) {
        platform::GameObject& root =
            platform::Instantiate(panelTemplate, "ExitAppPanel", parent, c);
        auto* panel = root.GetComponentInChildren<ExitAppPanel>(true);
        // The check runs inside the factory, so a wrong template throws at the first Create, not
        // while bindings are made.
        if (!panel) throw std::logic_error("exit panel template: it has no ExitApp::ExitAppPanel");
        return panel;
      });
}

void ExitAppPanel::Start() {
  // Without both parts panelAnimation stays null, and Close passes that null on.
  if (!basePanel || !background) return;
  panelAnimation = std::make_unique<shell::PanelAnimation>(*basePanel, *background);
  panelAnimation->StartAnimation();
}

void ExitAppPanel::Close() {
  // Never reset, so a second press cannot start another close.
  if (closing) return;
  closing = true;
  shell::CloseAndDestroy(panelAnimation.get(), gameObject());
}

void ExitAppPanel::Exit() {
  if (application) application->Quit();
}

}  // namespace ExitApp

template class platform::di::Injected<ExitApp::ExitAppPanel>;
