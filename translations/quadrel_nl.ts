<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Niet opgelost</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Alle series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Namen en nummers zoeken</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Nummers zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Terug naar figuur %1, waar u deze puzzel verliet</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 van %2 opgelost</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (hints)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, opgelost in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, niet opgelost</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>manieren gevonden: %1 van %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Bliksem</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haak</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Vlag</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Wegwijzer</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Voetenbank</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Lange rechthoek</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Stekker</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Breed trapezium</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Hanger</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Helling</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallellogram</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Keper</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Vlinderdas</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Rhomboïde</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Trap</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechthoekige driehoek</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Grote driehoek</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letter E</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Letter N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Letter Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cijfer 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cijfer 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cijfer 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letter C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Letter U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Letter Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Letter T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cijfer 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Letter L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Letter J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Letter X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Letter R</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cijfer 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letter A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Letter S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cijfer 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letter F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Letter H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Letter I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Letter K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Letter V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Letter P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letter D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Maansikkel</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Groter-dan-teken</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Zuurstok</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Zandloper</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Bliksemschicht</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Enterpijl</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Kroon</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Pijlpunt</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Muzieknoot</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Kikker</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurus</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Ezel</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Hert</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Zittende kat</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Adelaar</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Lopende kat</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kameel</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Paard</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Zwaan</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Zwaardvis</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Zeehond</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Vleermuis</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Kat met hoge rug</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildpad</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Maanvis</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Liggende kat</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Olifant</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangoeroe</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Kat die zich uitrekt</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Vogel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Eekhoorn</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Eend</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hond</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguïn</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Zittende hond</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Slak</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Ober</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Drager</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Handstand</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Regendag</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Hordeloper</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Wandelaar</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Vogelverschrikker</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Voetballer</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Schaatser</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Danser</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Fakkeldrager</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Duwen</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleader</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Zwemmer</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Hardloper</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Boogschutter</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Op de stoel</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Gewichtheffer</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Skiër</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Schermer</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Zitten</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Zwaaien</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Knielen</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Kaars</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hamer</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Beker</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Kandelaar</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Tafellamp</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Theepot</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Halter</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Katapult</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Aambeeld</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Trechter</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Handbel</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Dubbele bijl</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Bijl</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Zwaard</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Paraplu</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Steelpan</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Deegroller</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Bed</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Schroevendraaier</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Boormachine</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Richtingbord</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Hoge hoed</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Laars</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Kop en schotel</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banier</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kelk</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Fles</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisie</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Schep</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Pencil pointing up</source>
        <translation>Potlood omhoog</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Keukenmes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Toren</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Vuurtoren</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kerk</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Schuur met silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Circustent</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabriek</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wolkenkrabber</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagode</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalet</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Tent</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Luchtballon</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Vliegtuig</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Onderzeeër</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tram</translation>
    </message>
    <message>
        <source>Rocket flying up and left</source>
        <translation>Raket naar linksboven</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Raket naar rechtsboven</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Bulldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Raket</translation>
    </message>
    <message>
        <source>Rocket flying left</source>
        <translation>Raket naar links</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Raket naar rechts</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Graafmachine</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Zeilboot</translation>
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
        <translation>Sleepboot</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotief</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Vikingschip</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Stoomschip</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Vrachtwagen</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Luchtschip</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Zeilschip</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Jacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papieren bootje</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Verkeersvliegtuig</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Raceauto</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorboot</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Dennenboom</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Kamerplant</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulp in een pot</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Paddenstoel</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Long Rectangle turned 90°</source>
        <translation>Lange rechthoek, 90° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Breed trapezium, 90° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Breed trapezium, 180° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Breed trapezium, 270° gedraaid</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Tafelberg</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Trapezium, 90° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Trapezium, 180° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Trapezium, 270° gedraaid</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Parallellogram, 90° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Breed trapezium, 45° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Breed trapezium, 135° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Breed trapezium, 225° gedraaid</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Breed trapezium, 315° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Vijfhoek, 45° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Vijfhoek, 135° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Vijfhoek, 225° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Vijfhoek, 315° gedraaid</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Rhomboïde, 45° gedraaid</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Rhomboïde, 135° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Trapezium, 45° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Trapezium, 135° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Trapezium, 225° gedraaid</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Trapezium, 315° gedraaid</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Rhomboïde, 90° gedraaid</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Zeshoek, 90° gedraaid</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Lange rechthoek, 45° gedraaid</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Lange rechthoek, 135° gedraaid</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Deurstopper</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Grote driehoek, 45° gedraaid</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Grote driehoek, 135° gedraaid</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Grote driehoek, 315° gedraaid</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Grote driehoek, 90° gedraaid</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Grote driehoek, 270° gedraaid</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Parallellogram, 45° gedraaid</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Parallellogram, 135° gedraaid</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Lange zeshoek, 45° gedraaid</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Lange zeshoek, 135° gedraaid</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Zeshoek, 45° gedraaid</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Zeshoek, 135° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Vijfhoek, 90° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Vijfhoek, 180° gedraaid</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Vijfhoek, 270° gedraaid</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Lange zeshoek, 90° gedraaid</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Lange zeshoek, 180° gedraaid</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Lange zeshoek</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Vijfhoek</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Ankerpaal</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Sleutelgatpaal</translation>
    </message>
    <message>
        <source>Anchor Post turned 90°</source>
        <translation>Ankerpaal, 90° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Ankerpaal, 180° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Ankerpaal, 270° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Sleutelgatpaal, 90° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Sleutelgatpaal, 180° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Sleutelgatpaal, 270° gedraaid</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Wimpel</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Wimpel, 90° gedraaid</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Wimpel, 180° gedraaid</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Wimpel, 270° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Sleutelgatpaal, 45° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Sleutelgatpaal, 135° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Sleutelgatpaal, 225° gedraaid</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Sleutelgatpaal, 315° gedraaid</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Scheve totem</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Totem, 45° gedraaid</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Totem, 135° gedraaid</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Totem, 225° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Ratel</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Gescheurde vlag</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Torn Flag turned 90°</source>
        <translation>Gescheurde vlag, 90° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Gescheurde vlag, 180° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Gescheurde vlag, 270° gedraaid</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Totem, 90° gedraaid</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Totem, 180° gedraaid</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Totem, 270° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Tweelingtoppen</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Tweelingtoppen, 45° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Tweelingtoppen, 90° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Tweelingtoppen, 135° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Tweelingtoppen, 180° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Tweelingtoppen, 225° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Tweelingtoppen, 270° gedraaid</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Tweelingtoppen, 315° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Ankerpaal, 45° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Ankerpaal, 135° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Ankerpaal, 225° gedraaid</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Ankerpaal, 315° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Gescheurde vlag, 45° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Gescheurde vlag, 135° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Gescheurde vlag, 225° gedraaid</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Gescheurde vlag, 315° gedraaid</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Rits</translation>
    </message>
    <message>
        <source>Tilted Zipper</source>
        <translation>Schuine rits</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Kam, 90° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Kam, 180° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Kam, 270° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Rits, 45° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Rits, 90° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Rits, 135° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Rits, 180° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Rits, 225° gedraaid</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Rits, 270° gedraaid</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>IJspegel</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Scheve zaagtand</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Zaagtand, 135° gedraaid</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Zaagtand, 225° gedraaid</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Zaagtand, 315° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Kam, 45° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Kam, 135° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Kam, 225° gedraaid</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Kam, 315° gedraaid</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Zaagtand</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Zaagtand, 90° gedraaid</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Zaagtand, 180° gedraaid</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Zaagtand, 270° gedraaid</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Beugel</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Beugel, 90° gedraaid</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Beugel, 180° gedraaid</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Beugel, 270° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Gekerfde paal</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Gekerfde paal, 90° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Gekerfde paal, 180° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Gekerfde paal, 270° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Ratel, 90° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Ratel, 180° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Ratel, 270° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Gekerfde paal, 45° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Gekerfde paal, 135° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Gekerfde paal, 225° gedraaid</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Gekerfde paal, 315° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Ratel, 45° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Ratel, 135° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Ratel, 225° gedraaid</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Ratel, 315° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Flesopener</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Wimpel, 45° gedraaid</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Wimpel, 135° gedraaid</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Wimpel, 225° gedraaid</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Wimpel, 315° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Flesopener, 90° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Flesopener, 180° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Flesopener, 270° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Flesopener, 45° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Flesopener, 135° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Flesopener, 225° gedraaid</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Flesopener, 315° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>IJspegel, 90° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>IJspegel, 180° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>IJspegel, 270° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>IJspegel, 45° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>IJspegel, 135° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>IJspegel, 225° gedraaid</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>IJspegel, 315° gedraaid</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Torenspits</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Staak</translation>
    </message>
    <message>
        <source>Spire turned 90°</source>
        <translation>Torenspits, 90° gedraaid</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Torenspits, 270° gedraaid</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Scheve torenspits</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Schuine beugel</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Beugel, 135° gedraaid</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Beugel, 225° gedraaid</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Beugel, 315° gedraaid</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Torenspits, 135° gedraaid</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Torenspits, 225° gedraaid</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Torenspits, 315° gedraaid</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Staak, 45° gedraaid</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Staak, 135° gedraaid</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Staak, 225° gedraaid</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Eenvoudige vormen</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letters en cijfers</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Voorwerpen en gereedschap</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebouwen</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Boten en voertuigen</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Planten</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Convexe vormen</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Moeilijke vormen</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Pad niet gevonden.
Controleer of het juiste pad is opgegeven.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Kan bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Kan bestand %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 is geen puzzelbestand.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Er is onvoldoende geheugen om deze opdracht te voltooien.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Een onverwachte fout heeft deze opdracht afgebroken.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Help</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nieuwe beste tijd!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Beste: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Een nieuwe manier!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Huidige figuur: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuren: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzel: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spel: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versie 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 januari 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Figuren bekijken</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pelen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Vorige figuur</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Volgende figuur</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Standaardpuzzel</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzel laden</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzel opslaan</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Figuur toevoegen</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Figuur bijwerken</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Figuur verwijderen</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Muziek inschakelen</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin kiezen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Andere producten</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail aan de auteur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Puzzel kiezen</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Puzzelwizard</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 afsluiten?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figuur bestaat niet!
Gebruik de puzzelwizard om de puzzel te bewerken.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>U moet eerst de puzzel opslaan!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Uitstekend gedaan!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Mooi resultaat!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Slim bedacht!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Puzzel %1 bestaat niet!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>De puzzel die bij het spel hoort, is niet gevonden op %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>In plaats daarvan is een nieuwe puzzel begonnen: maak uw eigen figuren met de Puzzelwizard.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Stukken terugzetten</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Wilt u de wijzigingen in de puzzel %1 opslaan?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>De figuren die u hebt toegevoegd, bijgewerkt of verwijderd gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Het spel is de vorige keer beëindigd met niet-opgeslagen wijzigingen in de puzzel %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Wilt u ze herstellen? Als u ze verwerpt, zijn ze voorgoed verloren; als u annuleert, wordt het u bij de volgende start opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Er kon geen webbrowser worden gestart. Het adres is:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Er kon geen e-mailprogramma worden gestart. Schrijf naar:
%1
Onderwerp: %2</translation>
    </message>
</context>
</TS>
