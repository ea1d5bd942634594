#include "settings/ExitAppPanel.h"

#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"

namespace ExitApp {

void ExitAppPanel::BindFactory(platform::di::Container& container,
                               platform::Template panelTemplate) {
  container.BindFactory<ExitAppPanel*(platform::GameObject&)>(
      [panelTemplate = std::move(panelTemplate)](platform::di::Container& c,
                                                 platform::GameObject& parent) {
        platform::GameObject& root =
            platform::Instantiate(panelTemplate, "ExitAppPanel", parent, c);
        auto* panel = root.GetComponentInChildren<ExitAppPanel>(true);
        if (!panel) throw std::logic_error("exit panel template: it has no ExitApp::ExitAppPanel");
        return panel;
      });
}

void ExitAppPanel::InjectDependencies(platform::di::Container& container) {
  application = container.TryResolve<platform::IApplication>();
}

void ExitAppPanel::Start() {
  if (!basePanel || !background) return;
  panelAnimation = std::make_unique<PanelAnimation>(*basePanel, *background);
  panelAnimation->StartAnimation();
}

void ExitAppPanel::Close() {
  if (closing) return;
  closing = true;
  CloseAndDestroy(panelAnimation.get(), gameObject());
}

void ExitAppPanel::Exit() {
  if (application) application->Quit();
}

}  // namespace ExitApp
