#pragma once
// `TAboutBox`: the imprint dialog. Four read-only texts (the acknowledgement
// of the project's funding, a description of the model, how to cite it and
// whom to contact) and the default button "Close".
#include "platform/ui/components/form.h"

class TButton;
class TLabel;
class TMemo;

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TComponent* AOwner);

  TLabel* lblAcknowledgements;
  TMemo* memAcknowledgements;
  TLabel* lblAbout;
  TMemo* memAbout;
  TLabel* lblCitation;
  TMemo* memCitation;
  TLabel* lblContact;
  TMemo* memContact;
  TButton* OKButton;
};
