#pragma once
// Where the pictures of mark-up image tags come from: `TPictureContainer`, a
// component holding named pictures, and `THTMLPictureCache`, the pictures a
// control loaded by address. Both own their pictures.
#include <memory>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/object_list.h"
#include "rendering/html/html_picture.h"

class THTMLPictureCache : public TObjectList {
 public:
  THTMLPictureCache() : TObjectList(true) {}
  ~THTMLPictureCache() override { ClearPictures(); }

  THTMLPicture* GetPicture(int32_t index) const { return static_cast<THTMLPicture*>(Items(index)); }
  // Frees the picture held at index and holds value there.
  void SetPicture(int32_t index, THTMLPicture* value) { SetItems(index, value); }
  THTMLPicture* Pictures(int32_t index) const { return GetPicture(index); }
  // A new empty picture at the end of the list.
  THTMLPicture* AddPicture();
  // The first picture whose ID is ID (case-sensitive); nil when none.
  THTMLPicture* FindPicture(const String& ID) const;
  void ClearPictures() { Clear(); }
  // One animation tick for every picture: true when one changed its frame.
  bool Animate();
};

class TPictureItem : public TCollectionItem {
 public:
  explicit TPictureItem(TCollection* Collection);
  ~TPictureItem() override;
  // Another item's name, tag and picture content.
  void Assign(TPersistent* Source) override;

  THTMLPicture* Picture() const { return FPicture.get(); }
  void SetPicture(THTMLPicture* value) { FPicture->Assign(value); }
  String Name() const { return FName; }
  void SetName(const String& value) { FName = value; }
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t value) { FTag = value; }
  String DisplayName() const override { return FName; }
  // Stored in a form: Name, Tag and the picture's bytes.
  const TPropertyTable& PublishedProperties() const override;

 private:
  std::unique_ptr<THTMLPicture> FPicture;
  String FName;
  int32_t FTag = 0;
};

class TPictureCollection : public TOwnedCollection {
 public:
  explicit TPictureCollection(TComponent* AOwner);
  TPictureItem* Add() { return static_cast<TPictureItem*>(TCollection::Add()); }
  TPictureItem* Insert(int32_t index) { return static_cast<TPictureItem*>(TCollection::Insert(index)); }
  TPictureItem* GetItem(int32_t index) const { return static_cast<TPictureItem*>(TCollection::Items(index)); }
  void SetItem(int32_t index, TPictureItem* value) { TCollection::SetItems(index, value); }
  TPictureItem* Items(int32_t index) const { return GetItem(index); }
  void SetItems(int32_t index, TPictureItem* value) { SetItem(index, value); }
  // One animation tick for every item's picture: true when one changed its frame.
  bool Animate();
};

class TPictureContainer : public TComponent {
 public:
  explicit TPictureContainer(TComponent* AOwner);
  ~TPictureContainer() override;

  TPictureCollection* Items() const { return FItems.get(); }
  // Copies the items of value.
  void SetItems(TPictureCollection* value) { FItems->Assign(value); }
  // "1.0.0.0"; writing it does nothing.
  String Version() const;
  void SetVersion(const String&) {}
  // The picture of the first item whose name is s, ignoring ASCII case; nil when none.
  virtual THTMLPicture* FindPicture(const String& s);
  // Stored in a form: the items and the version.
  const TPropertyTable& PublishedProperties() const override;

 private:
  std::unique_ptr<TPictureCollection> FItems;
};
