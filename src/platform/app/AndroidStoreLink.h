#pragma once

#ifdef __ANDROID__

#include <jni.h>

#include <functional>
#include <string>

#include "platform/app/StoreLink.h"

namespace platform {

// The store app's own bridge opens the game's page: an object of its Java class, made with the
// game's activity, asked to open the link.
class AndroidStoreLink : public IStoreLink {
 public:
  static constexpr const char* kBridgeClass = "com.example.storeconnection.JavaStoreConnection";
  static constexpr const char* kBridgeMethod = "openDialogMyket";

  // The Android glue gives the main thread's JNI environment and the game's activity.
  AndroidStoreLink(std::function<JNIEnv*()> env, std::function<jobject()> activity);

  // False when the bridge is not in the package or the call threw.
  bool Open(const std::string& prefix, const std::string& appId) override;

 private:
  bool Call(JNIEnv& jni, jobject activity, const std::string& prefix, const std::string& appId);

  std::function<JNIEnv*()> env;
  std::function<jobject()> activity;
};

}  // namespace platform

#endif
