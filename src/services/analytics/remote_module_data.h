#pragma once

#include "engine/engine.h"

namespace CasualFirebase {

/// Receives one remote setting as JSON. Without a successful fetch it gets nothing, and its readers keep their own
/// values for the launch.
class FirebaseRemoteDataHolderBase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<FirebaseRemoteDataHolderBase>& type);

  /// Handlers see the new data, but `HasValidData` is set only after them.
  Engine::Event<> OnDataSet;

  bool HasValidData() const { return _hasValidData; }
  const std::string& RawJsonData() const { return _rawJsonData; }
  /// Throws if the text can't be read.
  void SetData(const std::string& jsonData);

  /// Calls `apply`, a method of `owner` or any callable, once: now if the data is there, else when it arrives.
  template <class Owner, class F>
  void WhenReady(Owner* owner, F apply) {
    const auto call = [=] {
      if constexpr (std::is_member_function_pointer_v<F>) {
        (owner->*apply)();
      } else {
        apply();
      }
    };
    if (_hasValidData) return call();
    const auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = OnDataSet.Subscribe(owner, [this, subscription, call] {
      OnDataSet.Unsubscribe(*subscription);
      call();
    });
  }

 protected:
  virtual void DataChanged(const std::string& jsonData) = 0;

 private:
  std::string _rawJsonData;
  bool _hasValidData = false;
};

/// Fetches the remote settings and hands each holder the value of its key.
class FirebaseRemoteModuleData : public Engine::Asset {
 public:
  static constexpr const char* ResourcesConfigName = "FirebaseRemoteData";

  struct DataSet {
    static void Describe(Engine::TypeBuilder<DataSet>& type);

    std::string FirebaseId;
    Engine::Ref<FirebaseRemoteDataHolderBase> RemoteDataHolder;
  };

  static void Describe(Engine::TypeBuilder<FirebaseRemoteModuleData>& type);

  /// After every holder has had its turn.
  Engine::Event<> OnDataSet;

  bool HasValidRemoteData() const { return _hasValidRemoteData; }
  /// Whatever goes wrong is a warning.
  Engine::Task<> InitializeRemoteAsync();

 private:
  Engine::Task<> Fetch();
  void GetValuesFromJson();

  std::vector<DataSet> DataList;
  bool _hasValidRemoteData = false;
};

}  // namespace CasualFirebase
