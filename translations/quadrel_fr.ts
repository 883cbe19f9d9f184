<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Non résolues</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Toutes les séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Chercher noms et numéros</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Chercher des numéros</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Retour à la figure %1, où vous avez quitté ce puzzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolues</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (indices)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, résolue en %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, non résolue</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>façons trouvées&#xa0;: %1 sur %2</translation>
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
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Panneau indicateur</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Repose-pieds</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Rectangle long</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Trapèze large</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Pendentif</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Chevron</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Nœud papillon</translation>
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
        <translation>Banc</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arche</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Escalier</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triangle rectangle</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Grand triangle</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Lettre E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Lettre G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Lettre N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Lettre Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Lettre C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Lettre U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Lettre Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Lettre T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Lettre L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Lettre J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Lettre X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Lettre R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Lettre M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Lettre A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Lettre S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Lettre F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Lettre H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Lettre I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Lettre K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Lettre V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Lettre P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Lettre D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Croissant de lune</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Signe supérieur à</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Sucre d’orge</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sablier</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Foudre</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Flèche vers le haut</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Flèche de retour</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Pointe de flèche</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Note de musique</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Grenouille</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaure</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Âne</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Cerf</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Chat assis</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Aigle</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Chat qui marche</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oie</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Chameau</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cygne</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Phoque</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Chauve-souris</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Chat qui fait le gros dos</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortue</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Scalaire</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Chat couché</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Éléphant</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangourou</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Chat qui s’étire</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Oiseau</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Écureuil</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Hibou</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Canard</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingouin</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Chien assis</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Escargot</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Porteur</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Équilibre sur les mains</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Jour de pluie</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Coureur de haies</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Marcheur</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Épouvantail</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Footballeur</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patineur</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Danseur</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Porteur de flambeau</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Pom-pom girl</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nageur</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Coureur</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Archer</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Sur la chaise</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Haltérophile</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Skieur</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Escrimeur</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Assis</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Sauteur</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Salut de la main</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>À genoux</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Marteau</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Bougeoir</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Lampe de table</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Théière</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Haltère</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Lance-pierre</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Enclume</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Entonnoir</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Chaise</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Hache double</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Hache</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Épée</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Parapluie</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Casserole</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Rouleau à pâtisserie</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Tournevis</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Perceuse</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Panneau directionnel</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Haut-de-forme</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Botte</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Tasse et soucoupe</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Calice</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Bouteille</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Téléviseur</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Couteau de cuisine</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Phare</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Église</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Grange et silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Chapiteau</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Gratte-ciel</translation>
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
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Tente</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Igloo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tracteur</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Montgolfière</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Char d&apos;assaut</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tramway</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Bulldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Pelleteuse</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Voilier</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoë</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Remorqueur</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotive</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Drakkar</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Bateau à vapeur</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Camion</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Dirigeable</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Navire à voiles</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Bateau en papier</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Avion de ligne</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Voiture de course</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Bateau à moteur</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Sapin</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Plante en pot</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipe en pot</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Champignon</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Butoir de porte</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Hexagone long</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Poteau d&apos;ancrage</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Poteau à serrure</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Fanion</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Cliquet</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Drapeau déchiré</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Pics jumeaux</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Peigne</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Fermeture éclair</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Glaçon</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dent de scie</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Mât noueux</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Coins empilés</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Flèches jumelles</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Pignon croisé</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Rempart à pointes</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Toboggan fourchu</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Plumet dentelé</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Bloc cornu</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Flèche plongeante</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Péniche couronnée</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Fléchette pliée</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Traverse pointue</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Bras articulé</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Piquet ailé</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Bobine à pointe</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Aiguille de boussole</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Vague enroulée</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Martinet planant</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Patte palmée</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Corbeau voûté</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Hippocampe courbé</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Robinet qui fuit</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Couronne croquée</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Raie planante</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Crochet tordu</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Main qui montre</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Épervier plongeant</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Bœuf accroupi</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Corneille qui s&apos;envole</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Martinet fusant</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Cheminée dentelée</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Lézard grimpeur</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Équerre</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Coup de botte</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Périscope crochu</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Fuseau tordu</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Flamme penchée</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Moufle pointue</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Bec de perroquet</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Nichoir</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Héron huppé</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Flèche à cheminée</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Crête ébouriffée</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Manivelle</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Piédestal tordu</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Héron perché</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Pin penché</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Plume courbée</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Poteau entaillé</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Mât éclaté</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Casque fendu</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Branche noueuse</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Barre fourchue</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Poteau à ergot</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Clé tordue</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Pile crénelée</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Moufle qui pointe</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Mâchoire béante</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Poteau en queue d&apos;aronde</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Aile dentelée</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Tremplin de ski</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Couronne fendue</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Racine fourchue</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Quille dentelée</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Appentis</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Siège de travers</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Casque ailé</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Pignon penché</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Péniche à aileron</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Girouette</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Chevrons empilés</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Porte couronnée</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Gargouille accroupie</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Perroquet perché</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Créneau brisé</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Poêle ventru</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Lièvre aux aguets</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Poule couveuse</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Queue d&apos;aronde</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Périscope coudé</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Blocs en chute</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Étiquette suspendue</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Vairon filant</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Caisse à bec</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Losange en équilibre</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rampe cornue</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Boomerang large</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Faucon perché</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Saumon bondissant</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Fléchette empennée</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Décapsuleur</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Cheminée ondulée</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Bloc croqué</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Bastion penché</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Pilier en zigzag</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Pantoufle basse</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Bras de grue</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Socle à gradin</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Casquette</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Caisse entaillée</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Plume ébouriffée</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Agrafeuse</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Pousse naissante</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Poteau fourchu</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Double ardillon</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Bouclier brisé</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Louche balancée</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Manche à air</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Bâton de berger</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Périscope</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Péniche à quai</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Mur écroulé</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Pince de crabe</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Butte à bec</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Coin à museau</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Toit cornu</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Bouilloire penchée</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Pion penché</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Pilier penché</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Auvent incliné</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Levier oblique</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Louche tordue</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Toit dentelé</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Écrou à bec</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Gourde à queue</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Pelle à poussière penchée</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Moulinet penché</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Hochet tordu</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Rampe crantée</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Tour bancale</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Torche penchée</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Aile pliée</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Pion trapu</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Barge crénelée</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Limace rampante</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Ski incliné</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Pupitre penché</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Ciseau fendu</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Fil à plomb</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Fuseau cranté</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Pointe de flèche émoussée</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Voile en gradins</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Rigole en pente</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Sac à crochet</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Lanterne entaillée</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Enclume tombante</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Toboggan</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Glissière entaillée</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Cornet entaillé</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Bloc basculant</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Bec tordu</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Luge à aileron</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Casque à jugulaire</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Bol ébréché</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Coffre pointu</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Colombe perchée</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Baleine endormie</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Bec huppé</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Pantoufle à crête</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Colonne à oreilles</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Ruban plié</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Colonne serpentine</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Bac échoué</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Moufle qui salue</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Bourgeon fendu</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Lanterne fendue</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Cheminée affaissée</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Aiguille</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Piquet</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Toit crochu</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Dalle en queue d&apos;aronde</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Capuche penchée</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Cheminée biseautée</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Étiquette à bagage</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Clocher ébréché</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Ruban glissant</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Voile dentelée</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Coude de tuyau</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Écu à crochet</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Double fanion</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Chasse-neige</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Colonne croquée</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Pain long</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Cœur bancal</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Hochet trapu</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Pagaie losange</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Cerf-volant à queue</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Serre-livre penché</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Cerf-volant flottant</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Éventail plié</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Plateau incliné</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Planche inclinée</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Galet pointu</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Coquille enroulée</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Formes simples</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettres et chiffres</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Objets et outils</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Bateaux et véhicules</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Formes convexes</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Formes difficiles</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Chemin introuvable.
Vérifiez que le chemin indiqué est correct.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 n&apos;est pas un fichier de puzzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>La mémoire est insuffisante pour terminer cette commande.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Une erreur inattendue a interrompu cette commande.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record&#xa0;: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Une nouvelle façon&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figure actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figures&#xa0;: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Version 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 janvier 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Courriel&#xa0;:</translation>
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
        <translation>Parcourir les figures</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ouer</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figure précédente</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figure suivante</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzzle par défaut</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Charger un puzzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouveau puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Enregistrer le puzzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Ajouter une figure</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Mettre à jour la figure</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Supprimer la figure</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Activer la musique</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Choisir l&apos;habillage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Autres produits</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Choisir le puzzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Assistant de puzzle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Quitter %1&#xa0;?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>La figure n&apos;existe pas&#xa0;!
Utilisez l&apos;assistant de puzzle pour modifier le puzzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1&#xa0;?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Vous devez d&apos;abord enregistrer le puzzle&#xa0;!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Excellent travail&#xa0;!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Beau résultat&#xa0;!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Bonne idée&#xa0;!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Le puzzle %1 n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Le puzzle fourni avec le jeu est introuvable à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Un nouveau puzzle a été commencé à la place&#xa0;: créez vos propres figures avec l&apos;Assistant de puzzle.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Replacer les pièces</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Voulez-vous enregistrer les modifications du puzzle %1&#xa0;?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Les figures que vous avez ajoutées, modifiées ou supprimées seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>La dernière fois, le jeu s&apos;est terminé avec des modifications du puzzle %1 qui n&apos;avaient pas été enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Voulez-vous les restaurer&#xa0;? Si vous les abandonnez, elles seront perdues définitivement&#xa0;; si vous annulez, la question vous sera reposée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. L&apos;adresse est&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Aucun logiciel de messagerie n&apos;a pu être lancé. Veuillez écrire à&#xa0;:
%1
Objet&#xa0;: %2</translation>
    </message>
</context>
</TS>
