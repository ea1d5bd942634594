/*
 * Opens a store page by calling a Java bridge object through JNI. Open obtains the environment and
 * activity and wraps the work in a local reference frame; Call finds the class, constructs the
 * bridge and invokes its method. Each Java failure is logged, cleared and turned into false.
 */
#ifdef __ANDROID__

#include "platform/app/AndroidStoreLink.h"

#include "platform/log/Log.h"

namespace platform {

namespace {

// Logs and clears a pending Java exception; true when there was one.
bool Threw(JNIEnv& jni, const char* step) {
  // A pending exception makes most further JNI calls illegal, so it has to be cleared before the
  // caller goes on.
  if (!jni.ExceptionCheck()) return false;
  jni.ExceptionDescribe();
  jni.ExceptionClear();
  log::Warning("store link: ", step, " threw");
  return true;
}

}  // namespace

AndroidStoreLink::AndroidStoreLink(std::function<JNIEnv*()> env, std::function<jobject()> activity)
    : env(std::move(env)), activity(std::move(activity)) {}

bool AndroidStoreLink::Open(const std::string& prefix, const std::string& appId) {
  JNIEnv* jni = env ? env() : nullptr;
  jobject game = activity ? activity() : nullptr;
  if (!jni || !game) {
    log::Warning("store link: no activity to open the store from");
    return false;
  }
  // The frame collects the local references Call creates, so its early returns need no cleanup. A
  // failed push leaves an OutOfMemoryError pending, which Threw clears.
  if (jni->PushLocalFrame(16) != 0) {
    Threw(*jni, "making room for the call");
    return false;
  }
  const bool opened = Call(*jni, game, prefix, appId);
  // Null because no reference is carried out of the frame; the result is a plain bool.
  jni->PopLocalFrame(nullptr);
  return opened;
}

// The bridge class is loaded through the activity's class loader: FindClass on a thread the
// glue attached sees only the system classes.
bool AndroidStoreLink::Call(JNIEnv& jni, jobject game, const std::string& prefix,
                            const std::string& appId) {
  jclass activityClass = jni.GetObjectClass(game);
  jmethodID getClassLoader =
      jni.GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  if (Threw(jni, "getClassLoader")) return false;
  jobject loader = jni.CallObjectMethod(game, getClassLoader);
  if (Threw(jni, "getClassLoader") || !loader) return false;
  jclass loaderClass = jni.FindClass("java/lang/ClassLoader");
  if (Threw(jni, "ClassLoader")) return false;
  jmethodID loadClass =
      jni.GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (Threw(jni, "loadClass")) return false;
  // loadClass takes the dotted class name, unlike FindClass, which wants slashes.
  jstring className = jni.NewStringUTF(kBridgeClass);
  auto bridgeClass = static_cast<jclass>(jni.CallObjectMethod(loader, loadClass, className));
  if (Threw(jni, kBridgeClass) || !bridgeClass) return false;

  jmethodID construct = jni.GetMethodID(bridgeClass, "<init>", "(Landroid/app/Activity;)V");
  // GetMethodID matches the exact signature, so a constructor declared with Context is not found
  // by asking for Activity. The failed lookup leaves an exception that must be cleared before the
  // second try.
  if (!construct) {
    jni.ExceptionClear();
    construct = jni.GetMethodID(bridgeClass, "<init>", "(Landroid/content/Context;)V");
  }
  if (Threw(jni, "the bridge's constructor") || !construct) return false;
  jobject bridge = jni.NewObject(bridgeClass, construct, game);
  if (Threw(jni, "the bridge's constructor") || !bridge) return false;

  jmethodID open =
      jni.GetMethodID(bridgeClass, kBridgeMethod, "(Ljava/lang/String;Ljava/lang/String;)V");
  if (Threw(jni, kBridgeMethod)) return false;
  jstring prefixText = jni.NewStringUTF(prefix.c_str());
  jstring appIdText = jni.NewStringUTF(appId.c_str());
  jni.CallVoidMethod(bridge, open, prefixText, appIdText);
  // True means the method returned without throwing, not that a page is known to have appeared.
  return !Threw(jni, kBridgeMethod);
}

}  // namespace platform

#endif
