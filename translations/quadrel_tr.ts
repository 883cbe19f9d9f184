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
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zikzak</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Şimşek</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Kanca</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bayrak</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Yön tabelası</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Ayak taburesi</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Uzun dikdörtgen</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Geniş yamuk</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Kolye ucu</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Yamuk</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelkenar</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Şevron</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Eşkenar dörtgen</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Papyon</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Kürsü</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboit</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Altıgen</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Kemer</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Merdiven</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Dik üçgen</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Büyük üçgen</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>E harfi</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>G harfi</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>N harfi</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Z harfi</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>3 rakamı</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>5 rakamı</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>7 rakamı</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>C harfi</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>U harfi</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Y harfi</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>T harfi</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>4 rakamı</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>L harfi</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>J harfi</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>X harfi</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>R harfi</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>M harfi</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>1 rakamı</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>A harfi</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>S harfi</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>2 rakamı</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>F harfi</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>H harfi</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>I harfi</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>K harfi</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>V harfi</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>P harfi</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>D harfi</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Hilal</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Büyüktür işareti</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Baston şeker</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Kum saati</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Yıldırım</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Yukarı bakan ok</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Enter oku</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Taç</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Ok ucu</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Haç</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Onay İşareti</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Kurbağa</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinozor</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Eşek</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Tilki</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Geyik</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Oturan kedi</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Kartal</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Yürüyen kedi</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Kaz</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Deve</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Tavşan</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Kuğu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Kılıç balığı</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Fok</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Yarasa</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Sırtını kabartan kedi</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Kaplumbağa</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Melek balığı</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Yatan kedi</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kanguru</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Gerinen kedi</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Kuş</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kedi</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Sincap</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Zürafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Baykuş</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Ördek</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ayı</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Köpek</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Penguen</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Oturan köpek</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Salyangoz</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Balık</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Garson</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Hamal</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Amuda kalkma</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Yağmurlu Gün</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Engelli koşucu</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Yürüyen adam</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Korkuluk</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Futbolcu</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patenci</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Dansçı</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Meşale Taşıyıcı</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>İtme</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Ponpon kız</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Yüzücü</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Okuyucu</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Koşucu</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Okçu</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Sandalyede</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Halterci</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Kayakçı</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Eskrimci</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Oturma</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Zıplayan adam</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>El sallama</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Diz çökme</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Mum</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Çekiç</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Kupa</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Şamdan</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Masa lambası</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Çaydanlık</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Dambıl</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Sapan</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Örs</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Huni</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>El çanı</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Sandalye</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Çift ağızlı balta</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Balta</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Kılıç</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Şemsiye</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Tencere</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Oklava</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Yatak</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Tornavida</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Matkap</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Yön levhası</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Silindir şapka</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Çizme</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Fincan ve tabak</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Sancak</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kadeh</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Şişe</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televizyon</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Kürek</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Mutfak bıçağı</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kale</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Deniz feneri</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kilise</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Ambar ve silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Sirk çadırı</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabrika</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Gökdelen</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Dağ evi</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramit</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Çadır</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>İglo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktör</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Sıcak hava balonu</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Uçak</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Denizaltı</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tramvay</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Buldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Roket</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Ekskavatör</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Yelkenli</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kano</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Römorkör</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Lokomotif</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Otobüs</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Viking gemisi</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Buharlı gemi</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Kamyon</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Zeplin</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Araba</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Yelkenli gemi</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yat</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Kâğıttan gemi</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Yolcu uçağı</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Yarış arabası</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorbot</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Köknar</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Kaktüs</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Saksı bitkisi</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Saksıda lale</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Mantar</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Ağaç</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Yaprak</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Masa dağ</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Kapı takozu</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Uzun altıgen</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Beşgen</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Bağlama direği</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Anahtar deliği direği</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Flama</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Cırcır</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Yırtık bayrak</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>İkiz tepeler</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Tarak</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Fermuar</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Buz saçağı</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Testere dişi</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Boğumlu Direk</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Üst Üste Takozlar</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>İkiz Oklar</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Çapraz alınlık</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Dikenli sur</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Çatallı kaydırak</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Tırtıklı sorguç</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Boynuzlu blok</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Dalan ok</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Taçlı mavna</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Katlanmış ok</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Sivri kiriş</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Eklemli kol</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Kanatlı kazık</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Dikenli makara</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Pusula İğnesi</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Kıvrılan Dalga</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Süzülen Ebabil</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Perdeli Ayak</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Kambur Kuzgun</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Kıvrık Denizatı</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Damlayan Musluk</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Isırılmış Taç</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Süzülen Vatoz</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Bükük Kanca</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>İşaret Eden El</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Pike Yapan Atmaca</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Çömelmiş Öküz</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Kanat Çırpan Karga</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Hızlı Ebabil</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Tırtıklı Baca</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Tırmanan Kertenkele</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Dirsek</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Tekme atan çizme</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Kancalı periskop</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Eğri iğ</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Eğik Alev</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Sivri Eldiven</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Papağan Gagası</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Kuş Evi</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Tepeli Balıkçıl</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Bacalı Ok</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Kabarık İbik</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Krank Kolu</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Bükük Kaide</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Tüneyen Balıkçıl</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Eğik Çam</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Eğri Tüy Kalem</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Çentikli direk</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Kırık direk</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Yarık miğfer</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Boğumlu dal</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Çatallı yeke</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Mahmuzlu direk</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Eğri anahtar</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Dişli yığın</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>İşaret eden eldiven</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Açık Çene</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Kırlangıç Kuyruklu Direk</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Tırtıklı Kanat</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Kayak Atlama Rampası</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Yarık Taç</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Çatallı Kök</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Tırtıklı Omurga</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Sundurma</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Yamuk Oturak</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Kanatlı Miğfer</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Eğik Çatı</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Yüzgeçli Mavna</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Rüzgâr Fırıldağı</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Üst Üste Oklar</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Taçlı Kapı</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Çömelmiş Gargoyl</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Tüneyen Papağan</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Yıkık Burç</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Göbekli Soba</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Tetikte Tavşan</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Kuluçkadaki Tavuk</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Kırlangıç Kuyruğu</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Kıvrık Periskop</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Devrilen Bloklar</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Asılı Etiket</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Çevik Minik Balık</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Emzikli sandık</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Dengedeki baklava</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Boynuzlu rampa</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Geniş Bumerang</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Tüneyen Şahin</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Sıçrayan Somon</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Tüylü Dart</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Şişe açacağı</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Dalgalı baca</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Isırılmış blok</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Eğik burç</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Zikzak Sütun</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Alçak Terlik</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Vinç Kolu</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Basamaklı Kaide</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Siperlikli Şapka</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Çentikli Sandık</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Kabarık Tüy</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Zımba</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Filizlenen Sürgün</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Çatallı Direk</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>İkiz Çengel</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Kırık Kalkan</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Sallanan Kepçe</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Rüzgâr Tulumu</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Çoban Değneği</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periskop</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Demirli Mavna</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Yıkık Duvar</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Yengeç Kıskacı</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Gagalı tümsek</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Burunlu kama</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Boynuzlu Çatı</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Eğik Çaydanlık</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Eğik Piyon</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Yatık Sütun</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Eğik tente</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Eğik kol</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Eğri kepçe</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Dişli çatı</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Gagalı somun</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Kuyruklu su kabağı</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Eğik faraş</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Eğik fırıldak</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Eğri çıngırak</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Dişli Rampa</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Yamuk Kule</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Eğik Meşale</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Bükük Kanat</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Tıknaz Piyon</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Tırtıklı Mavna</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Sürünen Sümüklüböcek</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Eğik Kayak</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Eğik Kürsü</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Yarık Keski</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Çekül</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Çentikli İğ</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Küt Ok Ucu</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Basamaklı Yelken</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Eğimli Oluk</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Kancalı çuval</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Çentikli Fener</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Sarkık Örs</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Kaydırak</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Çentikli oluk</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Çentikli Külah</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Devrilen Blok</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Eğri Gaga</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Yüzgeçli kızak</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Kayışlı miğfer</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Kırık kâse</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Sivri sandık</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Tünemiş Güvercin</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Uykulu Balina</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Tepeli Gaga</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>İbikli Terlik</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Kulaklı Sütun</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Katlı Kurdele</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Konuşma Balonu</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Yılankavi Sütun</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Karaya Oturmuş Feribot</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>El Sallayan Eldiven</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Yarık tomurcuk</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Yarık fener</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Çökük Baca</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Kule sivrisi</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Kazık</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Kancalı çatı</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Kırlangıç kuyruklu levha</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Eğik Başlık</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Eğimli Baca</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Bavul Etiketi</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Çentikli Çan Kulesi</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Kayan Kurdele</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Tırtıklı Yelken</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Dirsek Boru</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Çengelli Kalkan</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Çift Flama</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Kar Sabanı</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Isırılmış Sütun</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Uzun Somun</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Yamuk Kalp</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Tıknaz Çıngırak</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Baklava Kürek</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Kuyruklu Uçurtma</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Eğik Kitap Desteği</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Süzülen Uçurtma</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Kapalı Yelpaze</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Eğik Tepsi</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Eğik Tahta</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Sivri Çakıl</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Sarmal Kabuk</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Basit şekiller</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Harfler ve rakamlar</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Semboller</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Hayvanlar</translation>
    </message>
    <message>
        <source>People</source>
        <translation>İnsanlar</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Eşyalar ve aletler</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Binalar</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Tekneler ve taşıtlar</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Bitkiler</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Dışbükey şekiller</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Zor şekiller</translation>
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
