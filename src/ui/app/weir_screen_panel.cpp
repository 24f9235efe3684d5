#include "app/weir_screen_panel.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/result_panels.h"
#include "app/widgets.h"
#include "entry/right_edit.h"

namespace quillfen {

using screens::Group;
using screens::Role;
using P = pictures::Picture;

WeirScreenPanel::WeirScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results,
                                 QWidget* parent)
    : ScreenPanel(spec, results, parent) {
  QFrame* types = calculationTypePanel();
  types->setGeometry(8, 52, 300, 146);
  struct Type {
    Role role;
    const char* image;
    P picture;
  } kTypes[] = {{Role::WeirRectangular, "RectangularWeirImage", P::WeirRectangular},
                {Role::WeirTriangular, "TriangularWeirImage", P::WeirTriangular},
                {Role::WeirChannel, "ChannelWeirImage", P::WeirChannel},
                {Role::WeirTrapezoidal, "TrapezoidalWeirImage", P::WeirTrapezoidal}};
  for (int i = 0; i < 4; ++i) {
    auto* radio = qobject_cast<QRadioButton*>(control(kTypes[i].role));
    radio->setGeometry(44, 8 + i * 34, 250, 22);
    auto* image = new ClickableImage(types, QLatin1String(kTypes[i].image), kTypes[i].picture, 28);
    image->move(8, 5 + i * 34);
    bindChoice(radio, image, [this] { Q_EMIT calculationTypeClicked(); });
  }

  for (Group g : {Group::RectangularWeirInput, Group::TriangularWeirInput}) {
    group(g)->setGeometry(8, 206, 300, 110);
    group(g)->setFrameShape(QFrame::StyledPanel);
  }
  placeRow(Role::RectWeirWidth, 6, 8, 110);
  placeRow(Role::RectWaterHead, 6, 33, 110);
  placeRow(Role::WeirWidth, 6, 8, 110);
  placeRow(Role::NotchDepth, 6, 33, 110);
  placeRow(Role::WaterHead, 6, 58, 110);
  placeRow(Role::NotchAngle, 6, 83, 110);

  const ResultSpec& flow = Result(ResultId::WeirFlow);
  MakeLabel(this, QLatin1String(flow.captionLabel), QString::fromUtf8(flow.caption), QRect(8, 322, 180, 17));
  flowResult_ = new TRightEdit(this, TRightEdit::Use::Result);
  flowResult_->setObjectName(QLatin1String(flow.name));
  flowResult_->setGeometry(8, 342, 130, 21);
  resultUnits_ = list(Role::ResultUnit);
  resultUnits_->setGeometry(144, 342, 90, 21);
  calculate_ = MakeButton(this, QStringLiteral("CalculateWeirFlowRateBitBtn"),
                          QStringLiteral("Calculate water flow rate"), QRect(8, 374, 180, 28));
  // The list is built with the table's controls; Tab still reaches it after the result.
  setTabOrder(flowResult_, resultUnits_);
  setTabOrder(resultUnits_, calculate_);
  diagram()->setGeometry(320, 52, 460, 400);
}

ScreenPanel::Calculation WeirScreenPanel::ShowCalculationType(int, bool ownScreen) {
  results().HideAll();
  const bool triangular = isChecked(Role::WeirTriangular);
  group(Group::RectangularWeirInput)->setVisible(!triangular);
  group(Group::TriangularWeirInput)->setVisible(triangular);
  return ownScreen ? Calculation::Weir : Calculation::None;
}

}  // namespace quillfen
