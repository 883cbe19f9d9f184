<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Şekiller</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Çözülmemiş</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Çözülmüş</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Tüm seriler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Ad ve numara ara</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Numara ara</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Bu bulmacayı bıraktığınız %1. şekle dön</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%2 şekilden %1 çözüldü</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (ipuçları)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, %2 sürede çözüldü</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, çözülmedi</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>bulunan yollar: %1 / %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 Yardımı</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Süre: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Yeni en iyi süre!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>En iyi: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Yeni bir yol!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Geçerli şekil: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Şekiller: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Bulmaca: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Oyun: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Sürüm 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 Ocak 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Yazar:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Web sitesi:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Şekillere göz at</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>O&amp;yna</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Oyun yükle</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Oyunu kaydet</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Önceki şekil</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Sonraki şekil</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Varsayılan bulmaca</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Bulmaca yükle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Yeni bulmaca</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Bulmacayı kaydet</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Şekil ekle</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Şekli güncelle</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Şekli sil</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Müziği aç</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Sesleri aç</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Görünüm seç</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Diğer ürünler</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Yazara e-posta</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Bulmaca seç</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Bulmaca sihirbazı</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Hamleyi geri al</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Hamleyi yinele</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Parçaları sıfırla</translation>
    </message>
</context>
</TS>
