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
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Yol bulunamadı.
Lütfen doğru yolun verildiğini denetleyin.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyunlar</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>%1 dosyası açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>%1 dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 bir bulmaca dosyası değil.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Bu komutu tamamlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Beklenmeyen bir hata bu komutu sonlandırdı.</translation>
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
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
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
        <translation>Oy&amp;na</translation>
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
        <source>Exit %1?</source>
        <translation>%1 kapatılsın mı?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Şekil yok!
Bulmacayı düzenlemek için bulmaca sihirbazını kullanın.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Önce bulmacayı kaydetmelisiniz!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Mükemmel iş!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Güzel sonuç!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Akıllıca bir fikir!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>%1 bulmacası yok!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Oyunla birlikte gelen bulmaca %1 konumunda bulunamadı.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Bunun yerine yeni bir bulmaca başlatıldı: Bulmaca sihirbazı ile kendi şekillerinizi oluşturun.</translation>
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
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>%1 bulmacasındaki değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Eklediğiniz, güncellediğiniz veya sildiğiniz şekiller kaydetmezseniz kaybolur.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Oyun en son %1 bulmacasındaki kaydedilmemiş değişikliklerle kapandı.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Bunları geri yüklemek istiyor musunuz? Atarsanız kalıcı olarak kaybolurlar; iptal ederseniz bir sonraki başlatmada yeniden sorulur.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Hiçbir web tarayıcısı başlatılamadı. Adres:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Hiçbir e-posta programı başlatılamadı. Lütfen şu adrese yazın:
%1
Konu: %2</translation>
    </message>
</context>
</TS>
